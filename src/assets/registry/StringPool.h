#pragma once

#include "assets/registry/IdSpace.h"

#include <array>
#include <memory>
#include <string>

namespace q3 {

/// A text that is cheap to hold and outlives its place in the pool.
using SharedText = std::shared_ptr<const std::string>;

/// The texts that timeline records name by one byte. All packs share it, and the later entry wins.
class StringPool {
public:
    StringPool() { mTexts.fill(std::make_shared<std::string>()); }

    void define(int index, std::string_view text) {
        mTexts[static_cast<std::size_t>(kStringIds.checked(index))] = std::make_shared<std::string>(text);
    }

    /// An empty text where nothing was stored.
    [[nodiscard]] const SharedText& getString(int index) const {
        return mTexts.at(static_cast<std::size_t>(index));
    }

private:
    std::array<SharedText, 256> mTexts;
};

} // namespace q3
