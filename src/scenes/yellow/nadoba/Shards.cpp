/*
 * Moves the six shards between the ground and the fountain, and keeps pictures, hotspots, saved
 * flags and music in step with mRules. A touch runs through grip, drag and drop; a drop sends the
 * shard back to its ground pictures or on to place, which records it as fixed or starts the
 * collapse timer. The fall clip ends in a label that calls landed, and the shard can then be
 * gripped again. mRules is filled from the record at construction, and later changes of glue and
 * fixing are written to both. addGround must have run for each shard before start, and setBase
 * before a shard is placed.
 */
#include "scenes/yellow/nadoba/Shards.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/MovieLoops.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "scenes/yellow/nadoba/Soundtrack.h"
#include "state/States.h"

#include <algorithm>

namespace q3::nadoba {

namespace {

// Positions in the middle layer, and the sound for a shard let go where it cannot stand.
struct GroundRow {
    Point shadow;
    Point plain;
    Point glued;
    std::string_view offTarget;
};

constexpr GroundRow kGround[kShards] = {
    {{898, 912}, {911, 842}, {907, 842}, "Nadoba/NadobaStrepyDopad01"},
    {{1245, 960}, {1253, 931}, {1252, 931}, "Nadoba/NadobaStrepyDopad02"},
    {{1007, 1006}, {1027, 950}, {1025, 953}, "Nadoba/NadobaStrepyDopad08"},
    {{1224.05, 898.05}, {1240, 880}, {1238, 881}, "Nadoba/NadobaStrepyDopad04"},
    {{897, 969.05}, {925, 917}, {925, 917}, "Nadoba/NadobaStrepyDopad05"},
    {{1185, 1006}, {1193, 988}, {1190, 989}, "Nadoba/NadobaStrepyDopad06"},
};

// Pointers to the saved fields, at index shard minus 1, so that one table serves both the reading
// in flags and the writing through glueFlag.
constexpr bool StatesNadoba::*kGlueFlags[kShards] = {&StatesNadoba::lepidlo1, &StatesNadoba::lepidlo2,
                                                     &StatesNadoba::lepidlo3, &StatesNadoba::lepidlo4,
                                                     &StatesNadoba::lepidlo5, &StatesNadoba::lepidlo6};
constexpr bool StatesNadoba::*kFixedFlags[kShards] = {&StatesNadoba::strep1, &StatesNadoba::strep2,
                                                      &StatesNadoba::strep3, &StatesNadoba::strep4,
                                                      &StatesNadoba::strep5, &StatesNadoba::strep6};

/// The collapse looks again this often while a light load waits for a held shard.
constexpr double kCollapseRetry = 0.5;
/// A falling shard 4 passes behind shard 1's pictures.
constexpr int kBehindOnFall = 6;
// zoomIn takes x and y from here and puts its own zoom in place of the 0.
constexpr Shot kTowardFountain{-0.4116987352013837, -0.985543496194567, 0};

// Shards count from 1 and the table from 0, with no range check: the number must be 1 to 6.
const GroundRow& ground(int shard) {
    return kGround[shard - 1];
}

// The reference leads into the record itself, so assigning to it changes the saved state.
bool& glueFlag(int shard) {
    return record().*kGlueFlags[shard - 1];
}

bool& fixedFlag(int shard) {
    return record().*kFixedFlags[shard - 1];
}

// Clip, hotspot and music loop of a shard share this name: shard 3 is "Strep3" in all three.
std::string nameOf(int shard) {
    return "Strep" + std::to_string(shard);
}

// The parameter is a reference to an array of exactly kShards pointers, so a table of another
// length does not compile.
std::array<bool, kShards> flags(bool StatesNadoba::*const (&fields)[kShards]) {
    std::array<bool, kShards> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = record().*fields[i];
    return values;
}

void playMusicLayer(int shard, double fadeSeconds) {
    global().movieLoops().playMovieLoop(nameOf(shard), 1, fadeSeconds);
}

} // namespace

Shards::Shards(ScriptedScene& scene, Container& middle)
    : Feature(scene), mMiddle(middle), mRules(flags(kGlueFlags), flags(kFixedFlags)) {
    for (int number = 1; number <= kShards; ++number)
        addHandlers(number);
    // The count goes up before useGlue takes one off, so a dab here costs nothing: 1 becomes 2,
    // then 1 again, and the glue returns to the bar.
    onDrop(Items::lepidlo, "P14", [this](const Drop& drop) {
        gnome().nevi();
        ++record().lepidloCount;
        useGlue(drop.target);
        return true;
    });
    // Glue dropped on the left or right part of the base goes to shard 3 or 4, by the same path as
    // glue dropped on the shard itself.
    onDrop(Items::lepidlo, "SoklL", [this](const Drop& drop) { return offerGlue(3, drop); });
    onDrop(Items::lepidlo, "SoklR", [this](const Drop& drop) { return offerGlue(4, drop); });
    // The loops belong to a global player and have to be stopped by name. A piece may have no
    // parent at this moment, so each is discarded through mShards and not by way of the layer.
    onDispose([this] {
        for (int number = 1; number <= kShards; ++number)
            global().movieLoops().stopMovieLoop(nameOf(number));
        for (Shard& each : mShards)
            discard(each.piece);
    });
}

void Shards::addHandlers(int number) {
    const std::string name = nameOf(number);
    // Each time the clip places its piece, the piece takes the look of the shard's glue.
    onPlaced(name, [this, number](Container& look) {
        // Child 0 is the plain look and child 1 the glued one; the piece in the clip must hold
        // them in this order.
        look.childAt(0)->setVisible(!mRules.glued(number));
        look.childAt(1)->setVisible(mRules.glued(number));
    });
    // The piece starts without a parent; grip or insertFixed puts it into the middle layer.
    shard(number).piece = make<ClipSlot>();
    shard(number).piece->show(name).stop();

    onTouch(name, [this, number](TouchEvent& event) {
        const DisplayObject& spot = event.currentTarget();
        // One event can carry several fingers, so those that are not on this shard's hotspot are
        // passed over.
        for (const Touch& touch : event.touches()) {
            if (!touch.isTouching(spot))
                continue;
            if (touch.phase == TouchPhase::Began)
                grip(number, touch);
            else if (touch.phase == TouchPhase::Moved)
                drag(number, touch);
            else if (touch.phase == TouchPhase::Ended)
                drop(number, touch);
        }
    });
    onLabel(name + "Zem", [this, number] { landed(number); });
    if (number == 4)
        onLabel("Strep4Vzad", [this] {
            // The depth is counted down from shard 4's own plain ground picture, so at least six
            // children must lie beneath that picture or the index turns negative.
            insertAt(mMiddle, shard(4).piece, mMiddle.childIndex(*shard(4).plain) - kBehindOnFall);
        });
    onDrop(Items::lepidlo, name, [this, number](const Drop& drop) { return offerGlue(number, drop); });
}

void Shards::addGround(int number) {
    const GroundRow& row = ground(number);
    const std::string prefix = "Nadoba/NadobaMain/NadobaFountainShard" + std::to_string(number);
    Shard& each = shard(number);
    // Named by their keys, for whoever looks for them on the stage.
    const auto add = [this, &prefix](std::string_view look, Point at) {
        const std::string key = prefix + std::string(look);
        auto picture = addImage(mMiddle, key, {at});
        picture->setName(key);
        return picture;
    };
    // The order of adding is the order of depth, with the shadow lowest. These pictures are hidden
    // and shown but stay in the layer, because the index of the plain one serves as a depth mark
    // for insertFixed, collapse and the fall of shard 4.
    each.shadow = add("Shadow", row.shadow);
    each.plain = add("Ground", row.plain);
    each.glued = add("GlueGround", row.glued);
}

// A number outside 1 to 6 throws std::out_of_range: 0 gives -1, which turns into a huge unsigned
// index.
ClipSlot& Shards::piece(int number) const {
    return *mShards.at(static_cast<std::size_t>(number - 1)).piece;
}

// Ascending order matters: insertFixed for shard 3 looks for the piece of shard 2 or 1, which must
// be in the layer by then. The base hotspots come last because they read the visibility that the
// first loop leaves behind.
void Shards::start() {
    for (int number = 1; number <= kShards; ++number) {
        showGround(number);
        if (mRules.fixed(number))
            insertFixed(number);
    }
    // Once the fountain is whole its layers have given way to the jingle, so a later visit does
    // not start them again.
    if (!record().nadobaSlozena)
        for (int number = 1; number <= kShards; ++number)
            if (mRules.fixed(number))
                playMusicLayer(number, 1);
    // The base takes glue for a shard only while that lies there unglued.
    sensors().setSensorEnabled("SoklL", shard(3).plain->visible());
    sensors().setSensorEnabled("SoklR", shard(4).plain->visible());
}

/// Shards 3 and 4 go in among the others so that each covers what it rests on.
void Shards::insertFixed(int number) {
    // A fixed shard can no longer be dragged, so its hotspot goes off for good.
    sensors().disableSensor(nameOf(number));
    hideGround(number);
    Shard& each = shard(number);
    each.piece->setPosition(ShardRules::standingSpot(number));
    const auto before = [this](int other) { return mMiddle.childIndex(*shard(other).plain); };
    const auto after = [this](int other) { return mMiddle.childIndex(*shard(other).piece) + 1; };
    int index = before(number);
    if (number == 3) {
        // Shard 3 rests on shard 2 if that is fixed, otherwise on shard 1. The parent is checked
        // first because childIndex makes sense only for a piece that is in this layer; failing
        // that, the shard goes in at its own ground picture.
        const int under = mRules.fixed(2) ? 2 : 1;
        if (shard(under).piece->parent() == &mMiddle)
            index = after(under);
    } else if (number == 4) {
        // Shard 2 went in at this same mark earlier in the loop, so shard 4 comes to lie above its
        // piece and still beneath its ground picture.
        index = before(2);
    }
    insertAt(mMiddle, each.piece, index);
}

void Shards::grip(int number, const Touch& touch) {
    hideGround(number);
    // A second finger on a shard that is already held ends here, so the piece does not jump to it
    // and the camera hold is not taken again.
    if (mRules.place(number) == ShardPlace::Held)
        return;
    Shard& each = shard(number);
    // Leaving the first frame and coming back places the piece again, with the look of its glue.
    TimelineMovie& clip = each.piece->clip();
    clip.gotoAndStop(2);
    clip.gotoAndStop(1);
    each.piece->setPosition(touch.locationIn(mMiddle));
    // Added without an index, the piece goes on top of the layer and covers everything in it while
    // it is dragged.
    mMiddle.addChild(each.piece);
    // The hold lasts until drop cancels it.
    each.cameraHold.replace(camera().hold(scope()));
    mRules.grip(number);
    sounds().playSoundVariation("Nadoba/NadobaStrepyVzani01v", 2);
    zoomIn();
}

void Shards::drag(int number, const Touch& touch) {
    if (mRules.place(number) == ShardPlace::Held)
        shard(number).piece->setPosition(touch.locationIn(mMiddle));
}

void Shards::drop(int number, const Touch& touch) {
    // With two fingers on the shard, the first one lifted drops it and the second finds nothing
    // held.
    if (mRules.place(number) != ShardPlace::Held)
        return;
    Shard& each = shard(number);
    each.cameraHold.cancel();
    const ShardRules::Drop outcome = mRules.drop(number, touch.locationIn(mMiddle));
    if (outcome.placed)
        return place(number, outcome.fixed);
    // A miss leaves the hotspot enabled, so the shard can be picked up again at once.
    each.piece->removeFromParent();
    showGround(number);
    sounds().playSound(ground(number).offTarget);
}

void Shards::place(int number, bool stays) {
    Shard& each = shard(number);
    // A standing shard cannot be gripped. landed enables the hotspot again after a fall; for a
    // fixed shard it stays off.
    sensors().disableSensor(nameOf(number));
    each.piece->setPosition(ShardRules::standingSpot(number));
    insertAt(mMiddle, each.piece, depthOf(number));
    sounds().playSoundVariation("Nadoba/NadobaStrepyUmisteni01v", 3);
    if (stays) {
        fixedFlag(number) = true;
        playMusicLayer(number, 0);
        checkWhole();
    } else if (!mCollapse.active()) {
        mCollapse = after(ShardRules::fallDelay(number), [this] { collapse(); });
    }
}

/// Above the fountain bottom and every shard with a lower number that stands.
int Shards::depthOf(int number) const {
    // With the base at index 10 and shards 1 and 2 standing, shard 5 goes in at 10 + 1 + 2 = 13,
    // right above both.
    return mMiddle.childIndex(*mBase) + 1 + mRules.standingBelow(number);
}

/// A light load waits for the held shards; held shards themselves take no part.
void Shards::collapse() {
    // A weight of 2 with a shard in hand waits and looks again after half a second; a weight of 3,
    // or 2 with nothing held, falls now.
    if (mRules.weight() < ShardRules::kHeavy && mRules.anyHeld()) {
        mCollapse = after(kCollapseRetry, [this] { collapse(); });
        return;
    }
    // place asks whether this handle is active, so it is cleared to let the next loose shard start
    // a new timer.
    mCollapse = {};
    for (const int number : mRules.collapse()) {
        Shard& each = shard(number);
        // The last one falls from where it stands, in front of all.
        if (number < kShards)
            insertAt(mMiddle, each.piece, mMiddle.childIndex(*each.plain));
        // The fall clip reports its end by the label that calls landed.
        each.piece->clip().play();
    }
}

void Shards::landed(int number) {
    Shard& each = shard(number);
    // Back on the first frame, the piece is at rest for the next grip.
    each.piece->clip().gotoAndStop(1);
    each.piece->removeFromParent();
    mRules.landed(number);
    showGround(number);
    sensors().enableSensor(nameOf(number));
    if (number == 2)
        gnome().ne();
}

void Shards::showGround(int number) {
    Shard& each = shard(number);
    each.shadow->setVisible(true);
    each.plain->setVisible(!mRules.glued(number));
    each.glued->setVisible(mRules.glued(number));
}

void Shards::hideGround(int number) {
    Shard& each = shard(number);
    for (Image* picture : {each.shadow.get(), each.plain.get(), each.glued.get()})
        picture->setVisible(false);
}

/// The fountain is whole (slozena): its layers give way to a jingle, and the gnome rejoices.
void Shards::checkWhole() {
    // The saved flag lets the celebration happen once. start reads it too.
    if (!mRules.allFixed() || record().nadobaSlozena)
        return;
    record().nadobaSlozena = true;
    // The layer that place started just before this call is among those stopped.
    for (int number = 1; number <= kShards; ++number)
        global().movieLoops().stopMovieLoop(nameOf(number), 5);
    sounds().playSound("Nadoba/HudbaNadobaMikro");
    after(1, [this] {
        gnome().radost();
        // Nine seconds after the jingle began, the intro music starts, unless other music is
        // playing by then.
        after(8, [] {
            if (!music().currentMusic())
                Soundtrack::playMusic(kIntroA);
        });
    });
}

/// Glue spread (mazani) on a lying shard that has none.
bool Shards::offerGlue(int number, const Drop& drop) {
    // A second dab is refused before anything is spent.
    if (mRules.glued(number))
        return false;
    sounds().playSoundVariation("Nadoba/LepidloMazani04v", 2);
    mRules.glue(number);
    glueFlag(number) = true;
    // A held or standing shard has its ground pictures hidden, and showGround would bring them
    // back beneath it.
    if (mRules.place(number) == ShardPlace::Lying)
        showGround(number);
    useGlue(drop.target);
    return true;
}

/// One dab: the glue goes back to the bar from where it was spread, or the last one is gone.
void Shards::useGlue(const ISensor& target) {
    // The count includes the dab being used: from 3 it drops to 2 and the item returns from the
    // target's corner, from 1 it drops to 0 and the item is removed.
    auto& count = record().lepidloCount;
    --count;
    if (count > 0) {
        const Rect area = target.bounds(&mMiddle);
        inventory().releaseItem(Items::lepidlo, mMiddle.localToGlobal({area.x, area.y}));
    } else {
        inventory().removeItem(Items::lepidlo, Motion::AtOnce);
    }
    zoomIn();
}

void Shards::zoomIn() {
    // A screen scale of 0.5 asks for a zoom of 0.55, and a scale of 1 for 0.9. A camera that is
    // already that close is left alone, so this does not zoom out.
    const double zoom = 0.2 + 0.7 * global().screen().scaleByDPIinPercent();
    if (camera().spring.scalePercent >= zoom)
        return;
    camera().focusTo({kTowardFountain.x, kTowardFountain.y, zoom});
    camera().setFocusAC2(3, 6);
}

} // namespace q3::nadoba
