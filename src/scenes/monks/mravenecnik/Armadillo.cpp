/*
 * Plays the armadillo that climbs, falls when knocked and sleeps. The frame of mClip tells
 * climbing from sleeping, while mClimber, the clip inside the climb, has the fall. The clips are
 * kept as the timeline places them, and the hotspot moves along with its holder. A tap and the
 * label "Vyplas" both end in knock(), which needs the hotspot attached and detaches it, so a
 * second knock does nothing until it is placed again.
 */
#include "scenes/monks/mravenecnik/Armadillo.h"

#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Lettuces.h"

namespace q3::mravenecnik {

namespace {

constexpr int kClimbing = 1;
constexpr int kAsleep = 2;
// A frame of mClimber, whereas the two above are frames of mClip.
constexpr int kFalling = 2;
constexpr double kClimbFrames = 440;
constexpr double kFallSoundSoonest = 0.2;
constexpr double kFallSoundFromTop = 0.6;
constexpr Rect kHotspotArea{0, 0, 49, 107};

} // namespace

Armadillo::Armadillo(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Pasovec", [this](TimelineMovie& clip) {
        mClip = clip;
        clip.setTouchable(true);
    });
    onPlaced("PasLeze", [this](TimelineMovie& climber) {
        mClimber = climber;
        climber.setTouchable(true);
    });
    onPlaced("PasKlikadlo", [this](Container& place) { placeHotspot(place); });
    onRelease("Pasovec", [this] { knock(); });
    onLabel("PasSpi", [this] {
        if (mHotspot)
            mHotspot->removeFromParent();
        if (mClip) {
            mClip->jumpToFrame(kAsleep);
            mClip->setTouchable(true);
        }
    });
    onLabel("PasLeze", [](DisplayObject& sender) { sender.setTouchable(true); });
    // It starts its climb again from the foot.
    onLabel("PasSpadl", [this] {
        // mClip stays on kClimbing during the fall, as knock() moves only mClimber, so this jump
        // goes to the frame it is already on.
        if (mClip)
            mClip->jumpToFrame(kClimbing, TimelineMovie::Jump::Forced);
    });
    // The scare of the garden.
    onLabel("Vyplas", [this] {
        knock();
        feature<Lettuces>().scare();
    });
}

Armadillo::~Armadillo() = default;

void Armadillo::placeHotspot(Container& place) {
    // The holder can be placed more than once; the one hotspot is created the first time and
    // afterwards only moved.
    if (!mHotspot)
        mHotspot = Ref<SensorQuad>(scene().addHotspot(place, {"Pasovec", kHotspotArea, Cursor::Button}));
    else
        place.addChild(mHotspot);
    if (const Ref<Container> parent = place.parent())
        parent->setTouchable(true);
    if (mClip)
        mClip->setTouchable(true);
}

void Armadillo::knock() {
    if (!mHotspot || !mHotspot->parent() || !mClip)
        return;
    mHotspot->removeFromParent();
    if (mClip->currentFrame() == kClimbing && mClimber) {
        mClimber->jumpToFrame(kFalling);
        const Ref<Container> climb = mClimber->parent();
        const auto* climbClip = dynamic_cast<const TimelineMovie*>(climb.get());
        // The higher he has climbed, the later the thud: frame 220 of 440 gives 0.5 and so 0.2 +
        // 0.6 * 0.5 = 0.5 seconds; from frame 440 on it is 0.8.
        const double height = climbClip ? std::min(climbClip->currentFrame() / kClimbFrames, 1.0) : 0;
        after(kFallSoundSoonest + kFallSoundFromTop * height,
              [] { sounds().playSound(fmt::format("Mravenecnik/PasovecDopad01v{}", rng().below(2))); });
    } else if (mClip->currentFrame() == kAsleep) {
        mClip->nextFrame();
    }
}

} // namespace q3::mravenecnik
