#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/Hold.h"

#include <cmath>
#include <optional>

namespace q3::termiti {

/// The horse skull's lower jaw (celist), which swings a little by itself and can be dragged open against a
/// soft spring, creaking on the way up and on the way down.
class Jaw final : public Feature {
public:
    explicit Jaw(ScriptedScene& scene);

    /// Its hotspot, on top of the skull's layer, off until the jaw swings.
    void addHotspot(Container& skull);
    /// The jaw on top of the skull's layer; it starts to startCelist.
    Ref<DisplayObject> build(Container& skull);

    [[nodiscard]] bool held() const { return mHold->held(); }

private:
    void startCelist();
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void spring();
    void letGo();
    void creakShut();

    Ref<DisplayObject> imgSpodniCelist;
    Ref<Container> mLayer;
    std::optional<Hold> mHold;
    Point mGrabOffset;
    double mCelistRot = 0;
    double mCelistRotReal = 0;
    /// Unset until the first drag.
    double mCelistRotPrev = NAN;
    /// It has creaked open and not yet shut.
    bool bVrzNahoru = false;
};

} // namespace q3::termiti
