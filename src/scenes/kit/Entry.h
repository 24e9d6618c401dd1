#pragma once

#include <functional>
#include <string_view>

namespace q3 {

/// Where the camera looks when the gnome comes in.
enum class StartView {
    /// Wherever the row's set-up or the camera's start leaves it.
    Kept,
    Gnome,
    LeftEnd,
    RightEnd,
};

/// One way into a scene, named by the entry tag that the scene he left behind wrote. `arrive` takes a table
/// of them:
///
///     arrive({{.tag = "Domek", .at = 0, .walkTo = 1, .view = StartView::LeftEnd},
///             {.tag = "Vesmir", .setUp = [this] { vessel.land(); }}},
///            [] { resumeWhereSaved(); });
struct Entry {
    std::string_view tag;
    /// Runs first: puts him into his holder and sets the scene's starting state for this way in. It may
    /// also place him itself, when `at` is left negative.
    std::function<void()> setUp;
    /// The waypoint that he is placed on and shown at; negative for none.
    int at = -1;
    /// Where he walks on to from there; negative to stay.
    int walkTo = -1;
    StartView view = StartView::Kept;
};

} // namespace q3
