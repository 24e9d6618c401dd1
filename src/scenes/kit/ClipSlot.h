#pragma once

#include "scenes/kit/Placement.h"

namespace q3 {

class ClipAnim;
class TimelineMovie;
class TimelineObject;

/// A holder that shows one timeline at a time and disposes the one it replaces. It keeps no handle but the
/// display tree's, so a clip that has gone back to its pool can never be reached through it.
class ClipSlot : public Container {
public:
    explicit ClipSlot(const Placement& placement = {}) { placement.applyTo(*this); }

    /// Shows the movie of that name; its labels go to the current scene.
    TimelineMovie& show(std::string_view name, const Placement& placement = {});
    /// The same for a timeline that may have a single frame.
    TimelineObject& showAny(std::string_view name, const Placement& placement = {});
    void clear() { disposeChildren(); }

    [[nodiscard]] bool empty() const { return numChildren() == 0; }
    [[nodiscard]] bool shows(std::string_view name) const { return !empty() && childAt(0)->name() == name; }
    /// Throws when the slot is empty.
    [[nodiscard]] TimelineMovie& clip() const;
};

/// Sends the clip's labels to the current scene for as long as that lives.
void sendLabelsToScene(TimelineMovie& movie);
void sendLabelsToScene(ClipAnim& anim);
/// A movie that is never replaced, on top of `layer`; its labels go to the current scene.
TimelineMovie& addMovie(Container& layer, std::string_view name, Point position = {});
/// The movie that a state clip's present frame holds.
[[nodiscard]] TimelineMovie& innerClip(const Container& stateClip);

} // namespace q3
