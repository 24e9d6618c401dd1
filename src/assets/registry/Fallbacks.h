#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace q3 {

/// The images and sounds that were asked for and missing, each once.
class Fallbacks {
public:
    void note(std::string_view name) {
        if (std::find(mNames.begin(), mNames.end(), name) == mNames.end())
            mNames.emplace_back(name);
    }

    [[nodiscard]] const std::vector<std::string>& names() const { return mNames; }

private:
    std::vector<std::string> mNames;
};

} // namespace q3
