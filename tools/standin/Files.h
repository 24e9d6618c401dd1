#pragma once

#include "platform/Bytes.h"

#include <string>

namespace q3::standin {

std::string readFile(const std::string& path);

/// Makes the file's folder if need be.
void writeFile(const std::string& path, ByteView data);

} // namespace q3::standin
