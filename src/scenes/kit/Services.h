#pragma once

#include "game/core/Global.h"
#include "game/core/SensorQuad.h"

#include <string_view>

// Short names for the services that scenes call on every other line.
namespace q3 {

[[nodiscard]] inline Music& music() {
    return global().music();
}

[[nodiscard]] inline Sounds& sounds() {
    return global().sounds();
}

[[nodiscard]] inline AtmoLoops& atmoLoops() {
    return global().atmoLoops();
}

[[nodiscard]] inline Sensors& sensors() {
    return global().sensors();
}

[[nodiscard]] inline TouchFeedback& touchFeedback() {
    return global().touchFeedback();
}

[[nodiscard]] inline Skritek& gnome() {
    return global().getSkretAnim();
}

[[nodiscard]] inline Inventory& inventory() {
    return *global().guiInventory();
}

/// The flute button.
[[nodiscard]] Fletna& fletna();

/// Throws when there is no hotspot of that name.
[[nodiscard]] ISensor& hotspot(std::string_view name);

/// Whether the scene was entered with this tag.
[[nodiscard]] inline bool cameFrom(std::string_view tag) {
    return global().lastScenePosition() == tag;
}

} // namespace q3
