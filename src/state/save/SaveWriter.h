#pragma once

#include "platform/Bytes.h"
#include "state/save/SaveGame.h"

namespace q3 {

/// The plain buffer of a save. A count or a number too large for its place is an `Error`.
[[nodiscard]] Bytes writeSave(const SaveGame& game);

} // namespace q3
