#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3::jezero {

/// The lake's layers, two screens high: the lake below, the mountain with the temple path above. The view
/// moves between them by the scroll, which shifts the layers' vertical pivot; the moon, its mirror in the
/// lake and the haze move with it at their own rates.
class Scenery final : public Feature {
public:
    /// The covers in front of the gnome that the main stage places; he goes in between them.
    enum Cover { Krytka1, Krytka2, Krytka3, Krytka4 };
    /// Where on the mountain's layer he stands: behind its pieces, or in front of all but the topmost.
    enum class MountainDepth { Behind, InFront };

    explicit Scenery(ScriptedScene& scene);

    /// Builds the layers bottom first, with the view at `scroll`.
    void build(double scroll);

    [[nodiscard]] Container& stage() const { return *mStage; }
    [[nodiscard]] Container& front() const { return *mFront; }
    [[nodiscard]] Container& slope() const { return *mSlope; }
    [[nodiscard]] Container& mountain() const { return *mMountain; }
    [[nodiscard]] TimelineMovie& mountainClip() const;

    /// Into the main stage at the index of that cover (below it), or that index plus two (above it).
    void putGnomeBelow(Cover cover);
    void putGnomeAbove(Cover cover);
    /// Into the path's middle layer, just below its topmost piece.
    void putGnomeOnSlope();
    void putGnomeOnMountain(MountainDepth depth);
    /// His mirror image on the lake, in the holder that the stage places.
    void reflectOnLake(double alpha = -1);
    void reflectIn(Container& layer);

    void showMoonMirror(bool shown);
    /// Tweens the view from one resting place to the other, in place of a scroll under way.
    void scroll(double from, double to, double seconds);

private:
    void addMoon(bool turningStars);
    void addHaze();
    void setScroll(double value);
    void placeMirror(const CameraView& view);
    [[nodiscard]] DisplayObject& cover(Cover which) const;

    Ref<Container> mMoon;
    Ref<Container> mMoonMirror;
    std::vector<Ref<Container>> mScrolling;
    Ref<Container> mStage;
    Ref<Container> mSlope;
    Ref<Container> mMountain;
    Ref<Container> mFront;
    std::array<Ref<DisplayObject>, 4> mCovers;
    Ref<Container> mReflection;
    std::array<Ref<TimelineMovie>, 2> mMoonClips;
    TaskHandle mScroll;
};

} // namespace q3::jezero
