/*
 * Builds the lake's picture from layers that move at different rates, and places the gnome and his
 * reflection among them. build adds the layers from back to front and gathers those that scroll,
 * and setScroll then shifts their common vertical pivot, directly or through the animation in
 * scroll. The moon and its mirror image follow rules of their own. build must run before
 * scrolling, layout or any placing of the gnome, because these use the layers it stores.
 */
#include "scenes/monks/jezero/Scenery.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"
#include "scenes/monks/jezero/Layout.h"
#include "state/States.h"

namespace q3::jezero {

namespace {

/// Every layer turns about the middle of the picture's width; the scroll moves the vertical pivot.
constexpr double kPivotX = 960;
constexpr double kMirrorPivotY = 1080;

struct TimelineLayer {
    std::string_view timeline;
    double factor;
};

// Layers 10 down to 1: the mountain's far side to the reeds in front; layer 4 is the main stage.
constexpr double kSlopeFactor = 0.9;
constexpr double kMountainFactor = 0.77;
constexpr TimelineLayer kBehindMountain{"Plan10", 0.7};
constexpr TimelineLayer kBetweenMountainAndSlope[] = {{"Plan8", 0.8}, {"Plan7", 0.87}};
constexpr TimelineLayer kBetweenSlopeAndStage[] = {{"Plan5", 0.96}};
constexpr TimelineLayer kInFront[] = {{"Plan3", 1.04}, {"Plan2", 1.1}};
constexpr double kFrontZoom = 1.15;
// The front layer pans slightly less than it zooms, which is why the layer helper in build takes
// the pan as a separate value.
constexpr double kFrontPan = 1.14;

constexpr double kMoonFactor = 0.2;
constexpr Point kMoonAt{548, 514};
constexpr Point kMirrorAt{548, 1740};
constexpr Picture kMirrorCover{"Jezero/Jezero1/Krytka", {{407, 1450}, 4}};
/// The mirror rises on the screen as the view zooms in, so that it stays under the moon.
constexpr double kMirrorZoomLift = 600;

struct Haze {
    Picture picture;
    double factor;
};
constexpr Haze kHaze[] = {
    {{"Jezero/Jezero1/OparPozadi2", {{0, 0}, 2}}, 0.65},
    {{"Jezero/Jezero1/OparPozadi1", {{0, 297}, 2}}, 0.7},
    {{"Jezero/Jezero1/OparHora", {{684, 0}, 2}}, 0.77},
};

constexpr int kStillMoon = 1;
/// Frames 2 and 3 show the moon once the stars turn; the clouds' labels switch between them.
constexpr int kTurningMoon = 2;
constexpr int kMoonFrames = 2;
constexpr int kCloudFrames = 600;
constexpr double kReflectionDrop = 5;

constexpr double kMoonPivotAtLake = 1080;
constexpr double kMoonRise = 200;

} // namespace

Scenery::Scenery(ScriptedScene& scene) : Feature(scene) {
    onPlaced({"Krytka1", "Krytka2", "Krytka3", "Krytka4"},
             [this](DisplayObject& cover) { mCovers.at(cover.name().back() - '1') = cover; });
    onPlaced("SkretOdraz", [this](Container& holder) {
        mReflection = holder;
        holder.setY(holder.y() + kReflectionDrop);
    });
    // Each cloud starts at a random frame, so that they do not all drift in step.
    onPlaced("Mrak", [](TimelineMovie& cloud) { cloud.gotoAndPlay(1 + rng().below(kCloudFrames)); });
    onLabel("Mesic1", [this] {
        // The moon and its mirror image change together, whichever of them sent the label.
        for (const auto& clip : mMoonClips)
            clip->jumpToFrame(kTurningMoon + 1);
    });
    onLabel("Mesic2", [this] {
        for (const auto& clip : mMoonClips)
            clip->jumpToFrame(kTurningMoon);
    });
    onLayout([this](const CameraView& view) { placeMirror(view); });
}

void Scenery::build(double scroll) {
    const bool turning = states().Chram.hvezdy;
    addMoon(turning);
    addHaze();
    const auto timelineLayer = [this](const TimelineLayer& row, double pan) -> Container& {
        Container& layer = scene().addLayer(row.timeline, {.zoom = row.factor, .panX = pan});
        // Only layers listed here follow the scroll; one added without this would stand still
        // while the rest move.
        mScrolling.emplace_back(layer);
        return layer;
    };
    timelineLayer(kBehindMountain, kBehindMountain.factor);
    mMountain = timelineLayer({"Plan9Hora", kMountainFactor}, kMountainFactor);
    for (const TimelineLayer& row : kBetweenMountainAndSlope)
        timelineLayer(row, row.factor);
    mSlope = timelineLayer({"Plan6", kSlopeFactor}, kSlopeFactor);
    for (const TimelineLayer& row : kBetweenSlopeAndStage)
        timelineLayer(row, row.factor);
    mStage = timelineLayer({"Plan4MainStage", 1}, 1);
    for (const TimelineLayer& row : kInFront)
        timelineLayer(row, row.factor);
    mFront = timelineLayer({"Plan1", kFrontZoom}, kFrontPan);
    // This comes last because it sets the pivot of every layer gathered above and of the moon.
    setScroll(scroll);
}

void Scenery::addMoon(bool turningStars) {
    // The frame is drawn once and used for both clips, so the mirror image starts with the same
    // moon as the sky.
    const int frame = turningStars ? kTurningMoon + rng().below(kMoonFrames) : kStillMoon;
    mMoon = scene().addLayer({.zoom = kMoonFactor, .panX = kMoonFactor});
    mMoonClips[0] = addMovie(*mMoon, "MesicVse", kMoonAt);
    mMoonMirror = scene().addLayer({.zoom = kMoonFactor, .panX = kMoonFactor});
    mMoonClips[1] = addMovie(*mMoonMirror, "MesicVseR", kMirrorAt);
    // Flipped upside down, as a reflection in water is.
    mMoonClips[1]->setScaleY(-1);
    if (turningStars)
        addImage(*mMoonMirror, kMirrorCover.image, kMirrorCover.placement);
    for (const auto& clip : mMoonClips)
        clip->jumpToFrame(frame);
    // The mirror's pivot is set once here and not by setScroll; its position comes from
    // placeMirror on each layout.
    mMoonMirror->setPivot({kPivotX, kMirrorPivotY});
}

void Scenery::addHaze() {
    for (const Haze& haze : kHaze) {
        Container& layer = scene().addLayer({.zoom = haze.factor, .panX = haze.factor});
        addImage(layer, haze.picture.image, haze.picture.placement);
        mScrolling.emplace_back(layer);
    }
}

TimelineMovie& Scenery::mountainClip() const {
    // The cast is not checked at run time: it relies on the layer "Plan9Hora" being a timeline
    // clip.
    return static_cast<TimelineMovie&>(*mMountain);
}

void Scenery::setScroll(double value) {
    for (const auto& layer : mScrolling)
        layer->setPivot({kPivotX, value});
    // The moon covers only 200 units while the others cover 1080: its pivot is 1080 at the lake
    // (1620), 980 halfway (1080) and 880 at the mountain (540).
    mMoon->setPivot({kPivotX, kMoonPivotAtLake -
                                  kMoonRise * (1 - (value - kMountainView) / (kLakeView - kMountainView))});
}

void Scenery::scroll(double from, double to, double seconds) {
    // A single handle holds the scroll, so a new one takes the place of the last instead of being
    // kept beside it.
    mScroll.replace(
        animate(seconds).value(from, to, [this](double value) { setScroll(value); }).ease(Ease::InOut));
}

void Scenery::placeMirror(const CameraView& view) {
    // At scale 1 the two heights cancel out; a scalePercent of 0.5 then adds 300 to view.ey before
    // view.v multiplies the sum. The x is copied from the moon, to keep the image beneath it.
    const double scale = mMoonMirror->scaleX();
    mMoonMirror->setX(mMoon->x());
    mMoonMirror->setY((kGameHeight * scale - kGameHeight + view.ey + view.scalePercent * kMirrorZoomLift) *
                      view.v);
}

void Scenery::showMoonMirror(bool shown) {
    mMoonMirror->setVisible(shown);
}

DisplayObject& Scenery::cover(Cover which) const {
    return *mCovers.at(which);
}

void Scenery::putGnomeBelow(Cover which) {
    insertBelow(cover(which), Ref<DisplayObject>(gnome()));
}

void Scenery::putGnomeAbove(Cover which) {
    insertAbove(cover(which), Ref<DisplayObject>(gnome()), 2);
}

namespace {

/// At `fromTop` places below the top of `layer`, counted with him still where he was: a gnome already on
/// the layer ends one place higher than one who comes from another.
void putGnomeNearTop(Container& layer, int fromTop) {
    // This reference holds him while he has no parent.
    const Ref<DisplayObject> him(gnome());
    // With five children and fromTop 2 the index is 3. If he is one of the five, four remain and
    // one ends up above him; coming from another layer he has two above him.
    const int index = layer.numChildren() - fromTop;
    him->removeFromParent();
    // The limits are taken after his removal, and a layer with fewer children than fromTop gives a
    // negative index, which becomes 0.
    layer.addChildAt(him, std::clamp(index, 0, layer.numChildren()));
}

} // namespace

void Scenery::putGnomeOnSlope() {
    putGnomeNearTop(*mSlope, 2);
}

void Scenery::putGnomeOnMountain(MountainDepth depth) {
    if (depth == MountainDepth::InFront) {
        putGnomeNearTop(*mMountain, 1);
        return;
    }
    const Ref<DisplayObject> him(gnome());
    him->removeFromParent();
    // Index 0 puts him beneath all the mountain's own pictures, yet still in front of the layers
    // that lie behind the mountain.
    mMountain->addChildAt(him, 0);
}

void Scenery::reflectOnLake(double alpha) {
    // On the lake he is reflected in the holder placed as "SkretOdraz", not in a whole layer as on
    // the path.
    gnome().enableReflection(mReflection, alpha);
}

void Scenery::reflectIn(Container& layer) {
    // The lake's own faintness, which he also brings down from the temple.
    gnome().enableReflection(Ref<Container>(layer), kShoreReflection);
}

} // namespace q3::jezero
