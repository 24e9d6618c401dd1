/*
 * Moves the three liana pairs and carries the gnome from liana to liana. The saved record tells
 * where he and the big bats hang; a change there followed by a recount gives a pair its new
 * target, and each frame moves the sprites towards it. While he is on the lianas the gnome himself
 * is hidden and one clip at a time stands in for him. A tap picks a jump, the jump starts a clip,
 * and the labels in that clip take his weight off one liana, put it on the next and leave him
 * looking about there.
 */
#include "scenes/yellow/spodek1/Lianas.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/spodek1/Platform.h"
#include "state/States.h"

namespace q3::spodek1 {

namespace {

/// One liana's sprite: its picture, its hotspot for the gnome's jumps and that of its lower end, where a
/// big bat hangs, and where the gnome's clip hangs on it.
struct LianaRow {
    Point picture;
    Rect jumpArea;
    Rect endArea;
    // In the liana sprite's own coordinates, so he rises and sinks with it; the same y serves all
    // six.
    Point gnomeAt;
};

constexpr LianaRow kLianas[kLianaCount] = {
    {{303, 85}, {269, 488, 138, 194}, {266, 921, 138, 122}, {337.1, 601.35}},
    {{452, -108}, {418, 487, 138, 194}, {413, 774, 138, 142}, {482.3, 601.35}},
    {{613, -180}, {574, 503, 138, 194}, {574, 637, 138, 135}, {643.3, 601.35}},
    {{762, -226}, {735, 479, 138, 194}, {734, 631, 138, 140}, {803.05, 601.35}},
    {{965, -120}, {931, 485, 138, 194}, {926, 773, 138, 140}, {996.45, 601.35}},
    {{1134, 80}, {1106, 488, 108, 194}, {1095, 912, 138, 140}, {1166.65, 601.35}},
};

/// The lianas of each pair, the first one first.
constexpr std::array<std::array<int, 2>, 3> kPairLianas{{{1, 4}, {2, 6}, {3, 5}}};

constexpr double kGnomeScale = 0.7;
constexpr std::string_view kCreak = "Spodek1/LianaO3dilyV";
constexpr int kCreakVariants = 8;
constexpr double kCreakFade = 0.5;
constexpr double kQuietCreak = 0.7;
/// Getting off liana 6 lightens it only once he stands on the platform.
constexpr double kGetOffDelay = 0.2;
/// A looking clip turns him round this often.
constexpr double kTurnChance = 0.6;
constexpr std::string_view kRestingPlatform = "Plosina";

/// The platform's liana moves with pair 2 alone.
constexpr int kPlatformPair = 2;

// The liana he hangs on, as a reference into the saved record. The handlers here write -1 as he
// leaves one, and lianaLoad then counts him nowhere.
int& gnomeLiana() {
    return states().Spodek1.skretLiana;
}

/// Where the record's `spojeneLiany` field puts a pair for the first picture.
double preplacedState(int field) {
    if (field < 0)
        return kFirstLow;
    return field > 0 ? kFirstHigh : kLevel;
}

/// A slower or quicker look about, at random.
void loiter(DisplayObject& clip) {
    // A random draw of 0.5 gives 3.5 frames a second. The cast needs a sender that is a
    // TimelineMovie.
    static_cast<TimelineMovie&>(clip).setFps(1 + 5 * rng().next());
}

} // namespace

std::string lianaHotspot(int liana) {
    return "Liana" + std::to_string(liana);
}

std::string lianaEndHotspot(int liana) {
    return "LianaEnd" + std::to_string(liana);
}

// Each pair gets the heights of its two lianas at states 0 and 1. Liana 2 goes from 130 to -130
// while liana 6 goes from -300 to 0, so at 0.5 they stand at 0 and -150. The frame handler moves
// the sprites, so addSprites has to run before the first frame.
Lianas::Lianas(ScriptedScene& scene, Container& middle, const DisplayObject& bench, Platform& platform)
    : Feature(scene), mMiddle(middle), mBench(bench),
      mPlatform(platform), mPairs{LianaPair({0, -292}, {0, 292}, kFirstLow),
                                  LianaPair({130, -130}, {-300, 0}, kFirstLow),
                                  LianaPair({292, 0}, {-160, 160}, kLevel)} {
    for (const std::string_view hotspot :
         {"Lavka", "Liana1", "Liana2", "Liana3", "Liana4", "Liana5", "Liana6"})
        onRelease(hotspot, [this, hotspot] { tap(hotspot); });
    onRelease("Plosina", [this] { getOffOntoPlatform(); });
    onAction("Liana6", [this](int waypoint) { climbFromPlatform(waypoint); });
    onFrame([this](double seconds) { step(seconds); });
    addLabels();
    addLandings();
}

Lianas::~Lianas() = default;

void Lianas::addSprites(Container& middle) {
    for (int liana = kLianaCount; liana >= 1; --liana) {
        const LianaRow& row = kLianas[liana - 1];
        auto sprite = make<Container>();
        addImage(*sprite, "Spodek1/Spodek1Main/Lijana" + std::to_string(liana), {row.picture});
        // The hotspots belong to the sprite and move with it. The jump hotspot starts disabled and
        // is opened by enableNeighbours when he hangs next to it.
        scene().addHotspot(*sprite, {lianaHotspot(liana), row.jumpArea, Cursor::Button, Disabled});
        scene().addHotspot(*sprite, {lianaEndHotspot(liana), row.endArea, Cursor::Auto, Disabled});
        middle.addChild(sprite);
        mSprites.at(liana - 1) = sprite;
    }
}

// Moves the sprites alone; the pairs keep their own state, and the next frame places the lianas by
// that. It takes settle to change the state itself.
void Lianas::preplace() {
    const auto& record = states().Spodek1;
    placePair(1, preplacedState(record.spojeneLiany1));
    // The record numbers the pairs differently: its third field belongs to pair 2 and its second
    // to pair 3.
    placePair(2, preplacedState(record.spojeneLiany3));
    placePair(3, preplacedState(record.spojeneLiany2));
}

void Lianas::settle() {
    const auto& record = states().Spodek1;
    for (int number = 1; number <= 3; ++number) {
        const auto [first, partner] = kPairLianas.at(number - 1);
        pair(number).settle(lianaLoad(first, record.skretLiana, record.netopyr1, record.netopyr2),
                            lianaLoad(partner, record.skretLiana, record.netopyr1, record.netopyr2));
    }
}

// Reads the loads from the record, so the record must be changed before the call. With the gnome
// alone on liana 1 the loads are 1 and 0 and the target is 0; a big bat on liana 4 makes them 1
// and 1, and the target becomes 0.5 with a creak.
void Lianas::recount(int number) {
    const auto& record = states().Spodek1;
    const auto [first, partner] = kPairLianas.at(number - 1);
    if (pair(number).recount(lianaLoad(first, record.skretLiana, record.netopyr1, record.netopyr2),
                             lianaLoad(partner, record.skretLiana, record.netopyr1, record.netopyr2)))
        creak(number);
}

void Lianas::recountAll() {
    for (int number = 1; number <= 3; ++number)
        recount(number);
}

// Gives 0 for a number that is no liana; recount must not get that, as its at() would throw.
int Lianas::pairOf(int liana) {
    for (int number = 1; number <= 3; ++number)
        if (std::ranges::find(kPairLianas.at(number - 1), liana) != kPairLianas.at(number - 1).end())
            return number;
    return 0;
}

void Lianas::hangOnSavedLiana() {
    gnome().hide();
    lookAbout();
}

void Lianas::addLabels() {
    // He is in the air: the clip leaves the liana's sprite so that it no longer swings with it,
    // and the liana he left loses his weight.
    onLabel("Skace", [this](DisplayObject& sender) {
        mMiddle.addChild(Ref<DisplayObject>(&sender));
        states().Spodek1.skretLianaPrev = std::exchange(gnomeLiana(), -1);
        recountAll();
    });
    onLabel("ZLiany1NaLavku", [this](DisplayObject& sender) {
        insertAbove(mBench, Ref<DisplayObject>(&sender));
        states().Spodek1.skretLianaPrev = 1;
        gnomeLiana() = -1;
        // Liana 1 belongs to pair 1, so the other pairs need no recount.
        recount(1);
    });
    onLabel("NaLavceEnd", [this] {
        disposeClip();
        insertAbove(mBench, Ref<Skritek>(&gnome()));
        gnome().moveToWaypoint(kBench);
        gnome().setDirection(kLeft);
        gnome().show();
        sensors().enableSensors({"Liana1", "P4"});
        // The flag makes him cheer once per crossing: he cheers here if it is clear and sets it,
        // and on the platform he cheers if it is set and clears it. Coming back to the same side
        // brings no second cheer.
        auto& cheeredLeft = states().Spodek1.radostVlevo;
        if (!std::exchange(cheeredLeft, true))
            gnome().radost();
        else
            gnome().enableNuda();
    });
    onLabel("NaPlosineZLianyEnd", [this] {
        mPlatform.standOn(kPlatformEnd);
        gnome().setDirection(kRight);
        if (std::exchange(states().Spodek1.radostVlevo, false))
            gnome().radost();
        else
            gnome().enableNuda();
        // Not among the hotspots that standOn enables.
        sensors().enableSensor("Liana6");
    });
    onLabel("PlosinaNaLianu", [this](DisplayObject& sender) {
        // The clip still sits in the platform's holder here. The reference keeps hold of it while
        // the platform changes its own clip, and then it moves to the middle layer.
        const Ref<DisplayObject> clip(&sender);
        mPlatform.show("PlosinaNaLianu");
        mMiddle.addChild(clip);
    });
    onLabel({"NaLianeR", "NaLianeL"}, [this](DisplayObject& sender) { turnOrRest(sender); });
    onLabel("KoukaEnd", [](DisplayObject& sender) { loiter(sender); });
    // The turn is over; lookAbout picks the clip for the direction that turnOrRest has already
    // flipped.
    onLabel({"OtocenyL", "OtocenyR"}, [this] { lookAbout(); });
}

/// The labels of his arrival on a liana: the clip moves into the liana's sprite, he weighs on it, and at
/// the end he hangs there looking about.
void Lianas::addLandings() {
    for (int liana = 1; liana <= kLianaCount; ++liana) {
        const std::string number = std::to_string(liana);
        if (liana < kLianaCount)
            onLabel("KLiane" + number, [this, liana](DisplayObject& sender) {
                sprite(liana).addChild(Ref<DisplayObject>(&sender));
                // On the first two he only weighs once he holds on.
                if (liana > 2)
                    gnomeLiana() = liana;
            });
        // Liana 6 has no earlier label, so this one does both steps for it: the clip moves into
        // the sprite and he starts to weigh.
        onLabel("NaLiane" + number, [this, liana](DisplayObject& sender) {
            if (liana == kLianaCount)
                sprite(liana).addChild(Ref<DisplayObject>(&sender));
            if (liana <= 2 || liana == kLianaCount)
                gnomeLiana() = liana;
            // On lianas 3 to 5 the record has had him since the label before, but the pair gets
            // its new target here.
            recount(pairOf(liana));
        });
        onLabel("NaLiane" + number + "End", [this, liana] {
            disposeClip();
            lookAbout();
            if (liana < kLianaCount) {
                enableNeighbours(liana);
                return;
            }
            // If the platform is still moving, its own "PlosinaStoji" label enables the hotspot
            // once it rests.
            if (mPlatform.shows(kRestingPlatform))
                sensors().enableSensor("Plosina");
            sensors().enableSensor("Liana5");
        });
    }
}

// A visible gnome stands on the ground, so liana 6 then means climbing on from the platform.
// Otherwise the start is his liana or the bench; anywhere else, or in mid-jump, it stays -1, which
// no row has, and he refuses.
void Lianas::tap(std::string_view hotspot) {
    const int liana = gnomeLiana();
    if (hotspot == "Liana6" && gnome().visible()) {
        act("Liana6");
        return;
    }
    int from = -1;
    if (liana > 0)
        from = liana;
    else if (gnome().visible() && gnome().positionId() == kBench)
        from = kFromBench;
    if (const Jump* found = findJump(hotspot, from, targets()))
        jump(*found);
    else
        gnome().ne();
}

void Lianas::jump(const Jump& row) {
    disposeClip();
    const auto clip = assets().getMovie(row.clip);
    if (row.container == kBenchContainer) {
        gnome().hide();
        gnome().setDirection(kRight);
        insertAbove(mBench, clip);
    } else {
        sprite(row.container).addChild(clip);
    }
    takeClip(clip);
    // Closed for the length of the jump, so no second one can start from a liana hotspot; hang
    // opens the neighbours again. The bench, platform and pipe are not covered by this call, hence
    // the flags below.
    disableLianaHotspots();
    if (row.steps & kDisablesBench)
        sensors().disableSensor("Lavka");
    if (row.steps & kDisablesPlatform)
        sensors().disableSensor("Plosina");
    if (row.steps & kDisablesPipe)
        sensors().disableSensor("Roura");
    if (row.look == Look::Left)
        camera().focusLeft();
    else if (row.look == Look::Right)
        camera().focusRight();
    if (row.steps & kWoodenSteps)
        gnome().changeKrokSound(Ground::Drevo);
}

// Away from the platform's end he walks there first, and the same action then calls this again
// with that waypoint.
void Lianas::climbFromPlatform(int waypoint) {
    if (waypoint != kPlatformEnd) {
        gnome().walkToAndDo(kPlatformEnd, "Liana6");
        return;
    }
    // Liana 6 is the partner in its pair, so it hangs low when the first liana is high. Before he
    // climbs on, that takes a big bat on liana 6 and none on liana 2: loads 0 and 1 give target 1.
    if (pair(kPlatformPair).target() != kFirstHigh) {
        gnome().nevi();
        return;
    }
    camera().focusCenter();
    gnome().hide();
    gnome().setDirection(kLeft);
    gnome().removeFromParent();
    disposeClip();
    const auto clip = assets().getMovie("SkretZPLosinyNaLianu");
    // Index 1 puts him right above the platform's picture, the holder's first child.
    mPlatform.holder().addChildAt(clip, 1);
    takeClip(clip);
    disableLianaHotspots();
    sensors().disableSensor("Roura");
}

void Lianas::getOffOntoPlatform() {
    if (pair(kPlatformPair).target() != kFirstHigh) {
        gnome().ne();
        return;
    }
    states().Spodek1.skretLianaPrev = kLianaCount;
    gnomeLiana() = -1;
    disposeClip();
    mPlatform.show("ZLianyNaPlosinu");
    disableLianaHotspots();
    sensors().disableSensor("Plosina");
    camera().focusRight();
    gnome().changeKrokSound(Ground::Earth);
    // The record already has him off the liana; the pair keeps its old target until this recount.
    after(kGetOffDelay, [this] { recount(kPlatformPair); });
}

void Lianas::step(double seconds) {
    for (int number = 1; number <= 3; ++number) {
        pair(number).step(seconds);
        placePair(number, pair(number).state());
    }
}

// A positive direction goes with the L clip and a negative one with the R clip; turnOrRest reads
// the sign the same way.
void Lianas::lookAbout() {
    disposeClip();
    hang(assets().getMovie(gnome().direction() > 0 ? "NaLianeL" : "NaLianeR"));
}

/// Puts the clip on his liana and lets him reach for the neighbours.
void Lianas::hang(Ref<TimelineMovie> clip) {
    clip->setScale(kGnomeScale);
    disposeClip();
    const int liana = gnomeLiana();
    // With him on no liana the clip is kept but gets no parent, so it is not shown.
    if (liana >= 1 && liana <= kLianaCount) {
        clip->setPosition(kLianas[liana - 1].gnomeAt);
        sprite(liana).addChild(clip);
        enableNeighbours(liana);
        if (liana == 1)
            camera().focusLeft();
        else if (liana == kLianaCount)
            camera().focusRight();
    }
    takeClip(std::move(clip));
}

// A draw below 0.4 keeps him looking the same way at a new speed; from 0.4 up he turns round.
void Lianas::turnOrRest(DisplayObject& sender) {
    if (rng().next() < 1 - kTurnChance) {
        loiter(sender);
        return;
    }
    disposeClip();
    const bool facesRight = gnome().direction() < 0;
    const auto turning = assets().getMovie(facesRight ? "LianaOtoceniRL" : "LianaOtoceniLR");
    gnome().setDirection(-gnome().direction());
    hang(turning);
}

// Without the forwarded labels the handlers above would not run and he would never land. The old
// clip is not disposed of here, so callers do that first.
void Lianas::takeClip(Ref<TimelineMovie> clip) {
    sendLabelsToScene(*clip);
    mClip = std::move(clip);
}

void Lianas::disposeClip() {
    discard(mClip);
}

// The pair's previous creak fades out while the new one starts, as the channel is about to be
// replaced. The creak is quieter when no music plays.
void Lianas::creak(int number) {
    Ref<SoundChannel>& channel = mCreaks.at(number - 1);
    sounds().volumeChannel(channel, 0, kCreakFade);
    channel = sounds().playSoundVariation(kCreak, kCreakVariants, music().currentMusic() ? 1 : kQuietCreak);
}

// Opens the hotspots on both sides whether or not the heights allow a jump; tap decides that. The
// row ends at the bench on one side and the platform on the other.
void Lianas::enableNeighbours(int liana) {
    sensors().enableSensor(liana == 1 ? "Lavka" : lianaHotspot(liana - 1));
    sensors().enableSensor(liana == kLianaCount ? "P2" : lianaHotspot(liana + 1));
}

void Lianas::disableLianaHotspots() {
    for (int liana = 1; liana <= kLianaCount; ++liana)
        sensors().disableSensor(lianaHotspot(liana));
}

// Targets rather than present states, so a jump is judged by where the lianas are heading even
// while they still swing.
Targets Lianas::targets() const {
    return {mPairs[0].target(), mPairs[1].target(), mPairs[2].target()};
}

void Lianas::placePair(int number, double state) {
    const auto [first, partner] = kPairLianas.at(number - 1);
    sprite(first).setY(pair(number).firstHeight(state));
    sprite(partner).setY(pair(number).partnerHeight(state));
}

} // namespace q3::spodek1
