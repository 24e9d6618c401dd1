#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

class Eyepiece;
class House;

/// The telescope (dalekohled) under the dome. Its lever (packa) turns it to the next of four positions, and
/// for each the gnome has a spot on the platform from which he looks through it.
class Telescope final : public Feature {
public:
    Telescope(ScriptedScene& scene, House& house, Eyepiece& eyepiece);

    void restorePosition();

private:
    struct Position;

    void addPositions();
    void addLever();
    void addPlatform();
    void addLooking();

    void goToEyepiece();
    /// The gnome's (skret) telescope clip takes his place and bends to the eyepiece.
    void skretDalekohledAnim(const Position& position);
    void look();
    /// False when he is not at the eyepiece.
    bool stopLooking();
    void stepBack();
    /// Below the front of the telescope's platform.
    void putBehindRailing(const Ref<DisplayObject>& object);

    [[nodiscard]] static const Position& position();
    static const Position kPositions[4];

    House& mHouse;
    Eyepiece& mEyepiece;
    Ref<ClipSlot> mTelescope = make<ClipSlot>();
    Ref<ClipSlot> mLever = make<ClipSlot>();
    Ref<ClipSlot> mPeek = make<ClipSlot>();
    /// As it was when he bent to the eyepiece.
    const Position* mPeekPosition = nullptr;
};

} // namespace q3::domek
