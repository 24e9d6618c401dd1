#pragma once

#include "engine/display/Container.h"

namespace q3 {

class TimelineMovie;

/// The window of the about tab. Its movie is told in three sections.
class Credits final : public Container {
public:
    Credits();

    /// Plays from the section that is due after the frame at which the movie was left.
    void show();
    void hide();
    /// Both reach the movies inside too, and do nothing while the window is hidden.
    void resume();
    void pause();

    [[nodiscard]] TimelineMovie& movie() const { return *mMovie; }

private:
    Ref<TimelineMovie> mMovie;
};

} // namespace q3
