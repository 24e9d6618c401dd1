#pragma once

#include "engine/core/Current.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q3 {

/// The errors reported during a run, kept so that tests and the driver can fail on them.
class ErrorLog : public Current<ErrorLog> {
public:
    void add(std::string_view message);

    [[nodiscard]] const std::vector<std::string>& messages() const { return mMessages; }
    [[nodiscard]] std::vector<std::string> take() { return std::exchange(mMessages, {}); }

private:
    std::vector<std::string> mMessages;
};

} // namespace q3
