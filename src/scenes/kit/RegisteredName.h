#pragma once

#include <string>
#include <typeinfo>

namespace q3 {

/// What a registered name must be found among.
enum class NameKind {
    Label,    ///< a label of a clip or of the gnome
    Placed,   ///< a child that a timeline places by name
    Hotspot,  ///< one of the scene's hotspots
    WalkLabel ///< a label of the gnome's way
};

/// A name that a feature answers, kept so that a check can find what the packs or the hotspots never deliver.
struct RegisteredName {
    const std::type_info* feature = nullptr;
    NameKind kind = NameKind::Label;
    std::string name;
};

} // namespace q3
