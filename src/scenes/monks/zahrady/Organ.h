#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/monks/zahrady/OrganTune.h"

#include <array>

namespace q3 {
class TimelineMovie;
class TimelineObject;
} // namespace q3

namespace q3::zahrady {

class Depths;

/// The water organ: eight keys on a keyboard that opens over the scene, and a cylinder that plays the tune
/// back on eight pipes, a note every beat, with water once the lever has been pulled. The mouse's tune lets
/// the mouse out; a long last note with water on pipe 3 waters the pumpkin.
class Organ final : public Feature {
public:
    static constexpr int kPumpkinPipe = 3;
    static constexpr int kSpoutPipe = 6;

    Organ(ScriptedScene& scene, Depths& depths);

    /// On entry, by where the gnome stands.
    void resume();
    [[nodiscard]] bool playing() const { return mPlaying; }
    /// After every hotspot of the gardens has been switched on: the keyboard's stay off unless it is open.
    void refreshKeyboardHotspots() { setKeyboardHotspotsEnabled(mKeyboardShown); }
    /// Leaving during a tune: whether the pumpkin would have had its water by the tune's end.
    [[nodiscard]] bool wouldWaterThePumpkin() const;

private:
    enum class KeyLook { Up, Down };
    /// A walk tap closes it without holding the gnome, who walks.
    enum class Closing { ByWalking, Else };

    void buildKeyboard();
    void showKeyboard();
    void hideKeyboard(Closing closing = Closing::Else);
    [[nodiscard]] bool keyboardShown() const { return mKeyboardShown; }
    [[nodiscard]] Point organPoint() const;
    [[nodiscard]] Point openPoint() const;
    void setKeyboardHotspotsEnabled(bool enabled);

    void press(int key);
    void release(int key);
    void setKeyLook(int key, KeyLook look);

    void scheduleNote();
    void turn(int fps, int distance);
    void onKeyPassed(int key);
    void sound(int key);
    void pour(int pipe, int frame);
    void tuneOver();

    void raiseViewOnLeaving();

    Depths& mDepths;
    OrganTune mTune;
    Ref<TimelineObject> mKeyboard;
    bool mKeyboardShown = false;
    /// Closing it holds the gnome until it is folded away.
    bool mHoldingGnome = false;
    bool mPlaying = false;
    double mLastNoteAt = 0;
    TaskHandle mNoteTimer;
    TaskHandle mTurnTimer;
    TaskHandle mPumpkinPour;
    TaskHandle mSpoutPour;

    Ref<TimelineMovie> mCylinder;
    Ref<TimelineMovie> mTurning;
    std::array<Ref<TimelineMovie>, OrganTune::kKeys> mWater;
    std::array<Ref<DisplayObject>, OrganTune::kKeys> mHoles;
    std::array<Ref<DisplayObject>, OrganTune::kKeys> mKeysUp;
    std::array<Ref<DisplayObject>, OrganTune::kKeys> mShadowsUp;
    std::array<Ref<DisplayObject>, OrganTune::kKeys> mKeysDown;
    std::array<Ref<DisplayObject>, OrganTune::kKeys> mShadowsDown;
    std::array<bool, OrganTune::kKeys> mDown{};
    Ref<TimelineMovie> mSpout;
    Ref<TimelineMovie> mPumpkinWater;
};

} // namespace q3::zahrady
