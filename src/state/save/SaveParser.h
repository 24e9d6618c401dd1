#pragma once

#include "platform/Bytes.h"
#include "state/save/SaveGame.h"

namespace q3 {

/// The buffer in a slot's file: the file inflated or, if it does not inflate, as it stands.
[[nodiscard]] Bytes unpackSave(ByteView file);

[[nodiscard]] bool hasSaveMagic(ByteView buffer);

/// Decodes and checks a whole buffer; damage is an `Error`. Whatever it returns is safe to load.
[[nodiscard]] SaveGame parseSave(ByteView buffer);

} // namespace q3
