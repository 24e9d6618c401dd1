#pragma once

#include <functional>

namespace q3::standin {

/// Calls `work` for every index on a few threads. Of several errors, that of the lowest index is thrown.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace q3::standin
