#pragma once

#include <string_view>

namespace q3 {

struct GnomeParts;

/// Chains the gnome's animations: answers each label that his sprite reaches.
class SheetLabels {
public:
    explicit SheetLabels(GnomeParts& gnome) : mGnome(gnome) {}

    void onChangeMoveState(std::string_view label);

private:
    GnomeParts& mGnome;
};

} // namespace q3
