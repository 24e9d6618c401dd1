#pragma once

#include <cstddef>
#include <cstdint>

/// What every target defines: tries one input and returns 0. A fault is a crash or an escaping exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
