#pragma once

#include "game/gui/IItem.h"

namespace q3 {

class Image;
class Inventory;

/// The flute (fletna) button at the right end of the inventory bar. It is away while the gnome listens or
/// plays, and glows where he knows the spirit's tune.
class Fletna final : public IItem {
public:
    explicit Fletna(Inventory& bar);
    ~Fletna() override;

    /// Its home in the bar is (`baseX`, 0).
    double baseX = 0;

    void release() override { setTouched(false); }
    void onStartDrag(const Touch& touch) override;
    void onStopDrag() override;
    void onDrag(Point pos) override;

    /// Shrinks away where it is, and hides the bar.
    void fadeOut();
    /// Grows back at the gnome, and shows the bar. Scenes call the bar's `releaseFletna` instead.
    void fadeIn();
    /// At home, at full size and dark, at once.
    void reset();

    void setGlow(bool value = true);
    [[nodiscard]] bool isGlowing() const { return mIsGlowing; }

private:
    Ref<Image> addPicture(std::string_view key, Point position, double alpha);
    void scaleTo(double scale, double seconds);
    void fadeTo(double alpha);
    void startPulse();

    Inventory& mBar;
    Ref<Image> mGlowBack;
    Ref<Image> mGlowFront;
    bool mIsGlowing = false;
    double mGlowPhase = 0;
    TaskHandle mTweenSize;
    TaskHandle mTweenAlpha;
    TaskHandle mTweenGlowBack;
    TaskHandle mTweenGlowFront;
    TaskHandle mPulse;
};

} // namespace q3
