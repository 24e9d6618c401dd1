#pragma once

#include "engine/core/StringMap.h"
#include "manifest/Manifest.h"
#include "pack/NameIndex.h"
#include "platform/Bytes.h"

namespace q3::standin {

struct Pack {
    /// The four level files, by their paths inside the data folder.
    StringMap<Bytes> files;
    NameIndex names;
};

/// The same manifest always gives the same bytes. A mistake in it is an `Error` that begins with file and
/// line.
Pack buildPack(const Manifest& manifest);

/// The same from the text of one manifest, which messages call "<name>.yaml".
Pack buildPack(const std::string& name, const std::string& yaml);

} // namespace q3::standin
