#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// Up to four lines of text on a dark panel, which keeps to the middle of the stage.
class Notice final : public Container {
public:
    explicit Notice(std::string_view text);

    [[nodiscard]] const std::string& text() const { return mText; }

private:
    void fitStage();

    std::string mText;
};

} // namespace q3
