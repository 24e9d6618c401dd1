#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::zahrady {

/// The pump lever (paka) above the organ: pulled down once, it gives the pipes water until a tune has ended.
class Lever final : public Feature {
public:
    explicit Lever(ScriptedScene& scene);

    /// On entry, by where the gnome stands and whether it has been pulled.
    void resume() const;
    /// A tune with water has ended: the lever comes up again.
    void spend() const;

private:
    void pull();
    void enableUnlessPumped() const;

    Ref<TimelineMovie> mClip;
    bool mHeld = false;
    double mLastY = 0;
};

} // namespace q3::zahrady
