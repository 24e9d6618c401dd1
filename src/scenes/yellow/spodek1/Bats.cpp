/*
 * Lets the player pick up, drag and let go of the cave's six bats, and flies them off along
 * recorded paths. A holder carries the bat's clip as child 0 and its hotspot as child 1; grab
 * moves it into the scene, and release hangs a big bat on a liana or sends the bat off by
 * quadrant. In flight a PathPosition runs ahead, fly makes the holder chase it, and the path's
 * labels move it between layers until "End" lands it. Perches and places live in the saved record,
 * from which perch and placeBigBats put the bats into the layers.
 */
#include "scenes/yellow/spodek1/Bats.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/pathfinding/PathPosition.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek1/Lianas.h"
#include "state/States.h"

#include <cmath>
#include <numbers>

namespace q3::spodek1 {

namespace {

/// The two kinds, by what their clips are called.
std::string batName(int slot) {
    // Slots 0 and 1 are the big bats, 2 to 5 the small ones, each kind numbered from 1: slot 0
    // gives "NetopyrVelky1", slot 5 "NetopyrMaly4".
    return slot < kBigBats ? "NetopyrVelky" + std::to_string(slot + 1)
                           : "NetopyrMaly" + std::to_string(slot - 1);
}

/// "Velky1", "Maly3": how its flights and its landing label begin.
std::string flightName(int slot) {
    return slot < kBigBats ? "Velky" + std::to_string(slot + 1) : "Maly" + std::to_string(slot - 1);
}

std::string heldClip(int slot) {
    return batName(slot) + (slot < kBigBats ? "Trepani" : "Trepajici");
}

// The small bats share one clip. The "Let" in both names is what showClip looks for to raise the
// hotspot.
std::string flyingClip(int slot) {
    return slot < kBigBats ? batName(slot) + "Let" : "NetopyrMalyLet";
}

std::string landingClip(int slot) {
    return batName(slot) + (slot < kBigBats ? "Pristava" : "Pristani");
}

const Rect kBigArea{-60, -20, 120, 120};
const Rect kSmallArea{-30, -10, 60, 60};

// Where a bat's hotspot sits over its clip: higher while it flies.
constexpr double kBigHotspotY = -20;
constexpr double kBigFlyingHotspotY = -80;
constexpr double kSmallHotspotY = -10;
constexpr double kSmallFlyingHotspotY = -40;

/// The shade of the far layers, which a bat takes as it flies into them.
constexpr Tint kPerchTint{0.52, 0.47, 0.39};
constexpr std::array<Tint, 4> kLayerTints{
    {{0.62, 0.57, 0.49}, {0.52, 0.47, 0.39}, {0.42, 0.37, 0.29}, {0.32, 0.27, 0.19}}};

// Flight.
constexpr double kBigFlightFps = 30;
constexpr double kSmallFlightFps = 25;
constexpr double kSmallFlightSpread = 20;
// The speed a bat starts with, in pixels per frame: it drops at first, before the path pulls it
// along.
constexpr Point kLaunch{0, 50};
/// How sluggishly a bat follows its path: it closes this share of the gap each frame.
constexpr double kFollowing = 15;
// The share of its speed a bat keeps for the next frame. With half kept and a fifteenth of the gap
// added, a bat at steady speed trails its path point by 7.5 frames' travel.
constexpr double kDamping = 0.5;
constexpr double kUprightSeconds = 0.6;
constexpr double kQuickUprightSeconds = 0.3;
constexpr double kSettleSeconds = 0.3;

constexpr int kSqueaks = 8;

constexpr Point kBadgeFrom{894, 698};
constexpr Point kBadgeTo{894, 476};

} // namespace

Bats::Bats(ScriptedScene& scene, const CaveLayers& layers, const DisplayObject& shadow, Lianas& lianas)
    : Feature(scene), mLayers(layers), mShadow(shadow), mLianas(lianas) {
    // A big bat that was not on a liana when the scene was left is back on its resting spot.
    auto& record = states().Spodek1;
    if (record.netopyr1 < 0)
        record.netopyr1 = 0;
    if (record.netopyr2 < 0)
        record.netopyr2 = 1;

    for (int slot = 0; slot < kBatCount; ++slot)
        addBat(slot);
    onFrame([this] { fly(); });
    // The label comes from the landing clip, but the lean sits on the holder, so the clip's parent
    // is what gets turned upright.
    onLabel("PristaniRotace", [this](DisplayObject& sender) {
        if (Container* holder = sender.parent())
            animate(*holder, kUprightSeconds).rotation(0).ease(Ease::Out);
    });
    // The landing clip's last label, such as "Maly1Pristal", swaps in the resting clip and keeps
    // the layer's shade.
    for (int slot = 0; slot < kBatCount; ++slot)
        onLabel(flightName(slot) + "Pristal", [this, slot] { showClip(slot, batName(slot)); });
    onDispose([this] {
        for (Bat& bat : mBats) {
            bat.holder->removeTweens();
            bat.flight->stop();
        }
    });
}

Bats::~Bats() = default;

void Bats::addBat(int slot) {
    Bat& bat = mBats.at(slot);
    const std::string name = batName(slot);
    bat.holder = make<Container>();
    bat.holder->setName(name);
    // Has to come before the hotspot is added, so that the clip is child 0 and the hotspot child
    // 1, as showClip expects.
    showClip(slot, name, false);
    scene().addHotspot(*bat.holder, {name, isBig(slot) ? kBigArea : kSmallArea, Cursor::Button});
    bat.flight = make<PathPosition>(
        scope(), assets().getPathData("Spodek1"), bat.holder,
        [this](PathPosition& flight, std::string_view label) { onPathLabel(flight, label); }, kBigFlightFps);
    onPress(name, [this, slot](const Touch& touch) { grab(slot, touch); });
    onTouch(name, [this, slot](TouchEvent& event) { drag(slot, event); });
    onRelease(name, [this, slot](const Touch& touch) { release(slot, touch); });
}

// Puts the small bats where the record says they last landed; those on far perches also take the
// far shade.
void Bats::perch() {
    for (int slot = kBigBats; slot < kBatCount; ++slot) {
        Container& holder = *mBats.at(slot).holder;
        const Perch& perch = kPerches.at(perchOf(slot));
        holder.setPosition(perch.at);
        if (perch.layer == PerchLayer::Middle) {
            putBelowShadow(slot);
            continue;
        }
        (perch.layer == PerchLayer::Back1 ? mLayers.back1 : mLayers.back2).addChild(mBats.at(slot).holder);
        holder.childAt(0).cast<TimelineObject>()->setColorTransform(kPerchTint.r, kPerchTint.g, kPerchTint.b);
    }
}

void Bats::placeBigBats() {
    for (int slot = 0; slot < kBigBats; ++slot) {
        const int place = placeOf(slot);
        if (place < 0)
            continue;
        const Ref<Container>& holder = mBats.at(slot).holder;
        holder->setPosition(kBigBatPlaces.at(place));
        // Places from 2 up are liana ends, given in that liana's own coordinates: place 2 belongs
        // to sprite 1, place 7 to sprite 6.
        if (place < kFirstLianaPlace)
            mLayers.middle.addChild(holder);
        else
            mLianas.sprite(place - kFirstLianaPlace + 1).addChild(holder);
    }
}

void Bats::grab(int slot, const Touch& touch) {
    Bat& bat = mBats.at(slot);
    // The holder joins the scene first because the touch point is taken in scene coordinates.
    scene().addChild(bat.holder);
    bat.holder->setPosition(touch.locationIn(scene()));
    camera().disableZoomImmediate();
    // Also keeps fly from pulling at the held bat, since it skips bats whose flight isn't playing.
    stopFlight(slot);
    showClip(slot, heldClip(slot), false);
    bat.held = true;
    bat.holder->setNumId(slot + 1);
    if (isBig(slot)) {
        placeOf(slot) = -1;
        // A saved pair other than 1 or 2 is passed on as 3.
        mLianas.recount(pairOf(slot) == 1 || pairOf(slot) == 2 ? pairOf(slot) : 3);
        sounds().playSoundVariation("Spodek1/NetopyrVelkyKvikV", kSqueaks);
    } else {
        bat.flying = false;
        sounds().playSoundVariation("Spodek1/NetopyrMalyKvikShortV", kSqueaks);
    }
    // The liana ends react only while a big bat is in hand, for only those can be hung up.
    if (bigBatHeld())
        enableLianaEnds(true);
}

void Bats::drag(int slot, TouchEvent& event) {
    Bat& bat = mBats.at(slot);
    if (!bat.held)
        return;
    if (const Touch* moved = event.find(*bat.holder, TouchPhase::Moved))
        bat.holder->setPosition(moved->locationIn(scene()));
}

void Bats::release(int slot, const Touch& touch) {
    Bat& bat = mBats.at(slot);
    // Clears the mark and tests it in one step, so a release without a grab, or a second one, does
    // nothing.
    if (!std::exchange(bat.held, false))
        return;
    // The quadrant test, the liana search and the flight's start all work in the middle layer's
    // coordinates.
    const Point at = touch.locationIn(mLayers.middle);
    if (isBig(slot))
        releaseBig(slot, at);
    else
        releaseSmall(slot, at);
    checkAchievement();
}

void Bats::releaseSmall(int slot, Point at) {
    sounds().playSoundVariation("Spodek1/NetopyrOdlet01v", 1);
    sounds().playSoundVariation("Spodek1/NetopyrMalyKvikV", kSqueaks);
    const Quadrant quadrant = quadrantOf(at);
    sendOff(slot, at, flyingClip(slot));
    // Saved at take-off, not on landing, so a scene left in mid-flight finds the bat at its goal.
    // Slot 3 let go at (1200, 300) is TopRight, so row 1, column 1 gives perch 10.
    perchOf(slot) = kLandingPerches.at(slot - kBigBats).at(quadrant);
    // Varies the pace from flight to flight: a draw of 0.5 gives 35 frames per second.
    mBats.at(slot).flight->setFps(kSmallFlightFps + kSmallFlightSpread * rng().next());
    if (!anyHeld())
        camera().setZoomEnabled(true);
}

void Bats::releaseBig(int slot, Point at) {
    Bat& bat = mBats.at(slot);
    if (!anyHeld())
        camera().setZoomEnabled(true);
    if (const int liana = lianaEndAt(at); liana > 0) {
        // Turns the liana number into a row of kBigBatPlaces: liana 3 gives place 4, which
        // placeBigBats below turns back into sprite 3 at (642, 687).
        placeOf(slot) = liana + kFirstLianaPlace - 1;
        pairOf(slot) = Lianas::pairOf(liana);
        mLianas.recount(pairOf(slot));
        mLianas.sprite(liana).addChild(bat.holder);
        mLianas.preplace();
        placeBigBats();
        bat.flying = false;
        showClip(slot, batName(slot), false);
        sounds().playSoundVariation("Spodek1/NetopyrVelkyKvikShortV", kSqueaks);
    } else {
        // Drops the slow turn that grab may have started, so it can't compete with the quicker
        // one.
        bat.holder->removeTweens();
        if (bat.holder->rotation() != 0)
            animate(*bat.holder, kQuickUprightSeconds).rotation(0).ease(Ease::Out);
        sounds().playSoundVariation("Spodek1/NetopyrOdlet01v", 1);
        sounds().playSoundVariation("Spodek1/NetopyrVelkyKvikV", kSqueaks);
        // The place stays at -1 from the grab, so after a reload the constructor puts this bat
        // back on its resting spot.
        sendOff(slot, at, flyingClip(slot));
        bat.flight->setFps(kBigFlightFps);
        camera().setZoomEnabled(true);
    }
    // The ends stay switched on if the other big bat is still in hand.
    if (!bigBatHeld())
        enableLianaEnds(false);
}

/// The top-most of the lianas' end hotspots under the point, unless something else lies above it there.
int Bats::lianaEndAt(Point at) const {
    DisplayObject* hit = mLayers.middle.hitTest(at);
    // With nothing hit the loop doesn't start; 0, which is no liana's number, means none was
    // found.
    for (int liana = 1; hit && liana <= kLianaCount; ++liana)
        if (hit->name() == lianaEndHotspot(liana))
            return liana;
    return 0;
}

/// Off along the flight of its quadrant, below the bats' shadow in the middle layer.
void Bats::sendOff(int slot, Point at, std::string_view clip) {
    Bat& bat = mBats.at(slot);
    putBelowShadow(slot);
    bat.holder->setPosition(at);
    // The path label joins bat and quadrant, for example "Maly2TR" for slot 3 let go at the upper
    // right.
    bat.flight->gotoAndPlay(flightName(slot) + std::string(quadrantName(quadrantOf(at))));
    showClip(slot, clip, false);
    bat.flying = true;
    bat.kept = kLaunch;
}

/// Each flying bat chases its point on the path, and leans the way it goes.
void Bats::fly() {
    for (int slot = kBatCount - 1; slot >= 0; --slot) {
        Bat& bat = mBats.at(slot);
        // A landed bat keeps its flying mark but its path has stopped, so the settling tween in
        // land isn't disturbed.
        if (!bat.flying || !bat.flight->isPlaying())
            continue;
        Container& holder = *bat.holder;
        // With (0, 50) kept and the path point 150 to the right, the bat moves (10, 50) this frame
        // and keeps (5, 25) for the next.
        const Point velocity{bat.kept.x + (bat.flight->x() - holder.x()) / kFollowing,
                             bat.kept.y + (bat.flight->y() - holder.y()) / kFollowing};
        holder.setPosition(holder.position() + velocity);
        // The quarter turn makes straight down the upright pose: there atan2 gives half of pi and
        // the rotation comes to 0.
        holder.setRotation(std::atan2(velocity.y, velocity.x) - std::numbers::pi / 2);
        bat.kept = {velocity.x * kDamping, velocity.y * kDamping};
    }
}

void Bats::onPathLabel(PathPosition& flight, std::string_view label) {
    const int slot = slotOf(*flight.object());
    const auto clip = mBats.at(slot).holder->childAt(0).cast<TimelineObject>();
    if (label == "Plan0") {
        putBelowShadow(slot);
        clip->removeTint();
    } else if (label == "Plan0b") {
        // Also the middle layer, but at its very bottom, behind everything else there.
        mLayers.middle.addChildAt(mBats.at(slot).holder, 0);
        clip->removeTint();
    } else if (label.starts_with("Plan") && label.size() == 5 && label[4] >= '1' && label[4] <= '4') {
        // The digit picks both layer and shade: "Plan3" puts the bat in back3 with the third tint.
        const int layer = label[4] - '0';
        Container* const layers[] = {&mLayers.back1, &mLayers.back2, &mLayers.back3, &mLayers.back4};
        layers[layer - 1]->addChild(mBats.at(slot).holder);
        const Tint& tint = kLayerTints.at(layer - 1);
        clip->setColorTransform(tint.r, tint.g, tint.b);
    } else if (label == "End") {
        land(slot);
    }
}

void Bats::land(int slot) {
    Bat& bat = mBats.at(slot);
    bat.flight->stop();
    sounds().playSoundVariation("Spodek1/NetopyrPrilet01v", 1);
    // The bat trails its path, so it still has to glide the rest of the way to the path's end.
    animate(*bat.holder, kSettleSeconds).position({bat.flight->x(), bat.flight->y()}).ease(Ease::Out);
    showClip(slot, landingClip(slot));
}

void Bats::stopFlight(int slot) {
    Bat& bat = mBats.at(slot);
    if (bat.flight->isPlaying())
        bat.flight->stop();
    if (bat.holder->rotation() != 0)
        animate(*bat.holder, kUprightSeconds).rotation(0).ease(Ease::Out);
}

/// Swaps the bat's clip, keeping the shade of its layer unless told otherwise, and moves its hotspot to
/// where the new pose has its body.
void Bats::showClip(int slot, std::string_view clip, bool keepTint) {
    Container& holder = *mBats.at(slot).holder;
    std::optional<Tint> tint;
    if (holder.numChildren() > 0) {
        const auto old = holder.childAt(0).cast<TimelineObject>();
        // The shade belongs to the old clip, so it is read before that clip is disposed of and set
        // on the new one.
        if (keepTint && old->hasTint())
            tint = old->tint();
        old->removeAndDispose();
    }
    const auto shown = assets().getTimelineObject(clip);
    if (const auto movie = shown.as<TimelineMovie>())
        sendLabelsToScene(*movie);
    // Goes in at index 0 so that the hotspot stays child 1.
    holder.addChildAt(shown, 0);
    if (tint)
        shown->setColorTransform(tint->r, tint->g, tint->b);
    // On the first call, from addBat, there is no hotspot to move yet.
    if (holder.numChildren() < 2)
        return;
    const bool flies = clip.find("Let") != std::string_view::npos;
    const double y = clip.starts_with("NetopyrMaly") ? (flies ? kSmallFlyingHotspotY : kSmallHotspotY)
                                                     : (flies ? kBigFlyingHotspotY : kBigHotspotY);
    holder.childAt(1)->setY(y);
}

void Bats::putBelowShadow(int slot) {
    insertBelow(mShadow, mBats.at(slot).holder);
}

/// Once in the game: every bat has been sent off and none caught or hung up since.
void Bats::checkAchievement() {
    auto& record = states().Spodek1;
    // Landing doesn't clear the flying mark, so the bats needn't be in the air together; the saved
    // flag keeps the award from being given twice.
    if (record.dostalAch || !std::ranges::all_of(mBats, [](const Bat& bat) { return bat.flying; }))
        return;
    global().addAchievement("Netopyrek", mLayers.middle, kBadgeFrom, kBadgeTo);
    // Set before the autosave, so that the save already holds it.
    record.dostalAch = true;
    global().autosave(Autosave::Forced);
}

void Bats::enableLianaEnds(bool enabled) {
    for (int liana = 1; liana <= kLianaCount; ++liana)
        sensors().setSensorEnabled(lianaEndHotspot(liana), enabled);
}

bool Bats::anyHeld() const {
    return std::ranges::any_of(mBats, [](const Bat& bat) { return bat.held; });
}

bool Bats::bigBatHeld() const {
    return mBats[0].held || mBats[1].held;
}

// A holder that belongs to no bat yields slot 0.
int Bats::slotOf(const DisplayObject& holder) const {
    for (int slot = 0; slot < kBatCount; ++slot)
        if (mBats.at(slot).holder.get() == &holder)
            return slot;
    return 0;
}

// Meant for slots 0 and 1 only, since any other slot would get the second bat's field. The
// reference lets callers write straight into the record.
int& Bats::placeOf(int slot) {
    return slot == 0 ? states().Spodek1.netopyr1 : states().Spodek1.netopyr2;
}

int& Bats::pairOf(int slot) {
    return slot == 0 ? states().Spodek1.netopyr1Liana : states().Spodek1.netopyr2Liana;
}

// Slots 2 to 5 map to the four saved fields in order; a big bat's slot makes at() throw.
int& Bats::perchOf(int slot) {
    auto& record = states().Spodek1;
    constexpr std::array kPerchFields{&StatesSpodek1::netopyrM1Pos, &StatesSpodek1::netopyrM2Pos,
                                      &StatesSpodek1::netopyrM3Pos, &StatesSpodek1::netopyrM4Pos};
    return record.*kPerchFields.at(slot - kBigBats);
}

} // namespace q3::spodek1
