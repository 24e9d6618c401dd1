#pragma once

#include "game/gui/achievements/AchievementPictures.h"

namespace q3 {

/// The badge of an achievement just earned: it flies in, floats until it is touched or its time is up, flies
/// out and removes itself.
class Achievement final : public Container {
public:
    /// It will fly by `flight`, and stands still for good when `owner` closes.
    Achievement(Scope& owner, std::string_view name, Point flight);

    /// Starts it at a point of `target`, on top.
    void addToTarget(Container& target, Point from);
    void dispose() override;

private:
    void showFlyIn(double arrived);
    void startFloat();
    void onFrame(double seconds);
    void startFlyOut();
    void showFlyOut(double present);

    AchievementPictures mPictures;
    Ref<Image> mEcho; ///< a second copy of the picture, below the first
    Point mFlight;
    Point mStart;
    double mPhase = 0;
    bool mMoving = false; ///< from the end of the fly-in
    TaskHandle mTween;
    Scope mWork;
};

} // namespace q3
