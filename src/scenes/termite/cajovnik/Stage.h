#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "engine/display/Container.h"

#include <span>
#include <string_view>

namespace q3::cajovnik {

/// The clip of that name among the children of the gnome's layer.
[[nodiscard]] inline Ref<TimelineMovie> stageClip(const Container& stage, std::string_view name) {
    return stage.childByName(name).cast<TimelineMovie>();
}

/// Switches the hotspots of a group together.
void setHotspotsEnabled(std::span<const char* const> names, bool enabled);

} // namespace q3::cajovnik
