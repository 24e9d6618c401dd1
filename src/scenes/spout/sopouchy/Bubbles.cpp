/*
 * Runs the bubble game on a list of slots, each joining a bubble clip, its hotspot and its drift
 * body. release() sets the bubbles free, and step() then moves the bodies and carries their
 * positions over to clips and hotspots; for a dragged bubble the hotspot leads instead. drop()
 * starts a growth or a burst by changing a clip's frame, and the labels reached there finish it in
 * grown(), onBublinaPrask() and burstOver(). A clip's numId is its size, except during a burst,
 * when it is the row of the burst table. Clips are placed in the spirit clip's space and hotspots
 * in the layer's, bubOffs apart.
 */
#include "scenes/spout/sopouchy/Bubbles.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::sopouchy {

using namespace bubbles;

namespace {

/// The slots that the game starts with; a burst adds more when it needs them.
constexpr std::size_t kFirstSlots = 17;
// The spirit's offset takes off half of this, 30, to centre the hotspot on the bubble; the two
// must change together.
constexpr double kSide = 60;

/// How the spirit lets the bubbles out: size and, where the clip does not give it, the frame.
struct Start {
    int size;
    // Zero leaves the clip on the frame it came with. Others are rest frames: 17 is idleFrame(2,
    // true), 3 + 14.
    int frame;
};
// Three bubbles of size 2 and ten of size 1 weigh 6 + 10 = 16, exactly units(kArchSize). Growing
// and bursting both keep the mass, so a change to this set must keep the sum or the arch bubble
// cannot hold it all.
constexpr Start kStartSet[] = {{2, 17}, {1, 0},  {1, 0},  {1, 0}, {1, 0},  {1, 15}, {2, 3},
                               {1, 0},  {1, 15}, {1, 15}, {1, 0}, {2, 17}, {1, 15}};

// A dragged bubble stays within this box; beyond it the drag ends.
constexpr double kBoxLeft = 670;
constexpr double kBoxRight = 1400;
constexpr double kBoxTop = -50;
constexpr double kBoxBottom = 660;

constexpr double kFadeInSeconds = 0.3;
// In the spirit clip's space, like any bubble position.
constexpr Point kArchGoal{50, 0};
constexpr double kArchGlideSeconds = 2;
constexpr std::string_view kArchLoop = "Sopouchy/ArciBubLoop";
constexpr double kArchLoopFade = 2;
constexpr int kDragVariants = 3;

// One name ties a slot's clip, hotspot and touch handler together. The returned reference holds
// only until a call for a higher slot makes the list grow.
const std::string& nameOf(std::size_t slot) {
    static std::vector<std::string> names;
    while (names.size() <= slot)
        names.push_back(fmt::format("Bub{}", names.size()));
    return names[slot];
}

} // namespace

Bubbles::Bubbles(ScriptedScene& scene) : Feature(scene), mSlots(kFirstSlots) {
    // Thirteen of the seventeen slots get a bubble from the spirit clip; the other four stay empty
    // until a burst fills them.
    for (std::size_t slot = 0; slot < std::size(kStartSet); ++slot)
        onPlaced(nameOf(slot), [this, slot](DisplayObject& placed) {
            auto* bubble = dynamic_cast<TimelineMovie*>(&placed);
            if (!bubble)
                return;
            mSlots[slot].bubble = *bubble;
            bubble->setNumId(kStartSet[slot].size);
            if (kStartSet[slot].frame > 0)
                bubble->gotoAndStop(kStartSet[slot].frame);
        });
    for (std::size_t slot = 0; slot < kFirstSlots; ++slot)
        addTouches(slot);
    // These are labels, not slot names: the numbers match the masses of sizes 2 to 5, so a new
    // arch bubble arrives at Bub16.
    onLabel({"Bub2", "Bub4", "Bub8", "Bub16"}, [this](DisplayObject& sender) { grown(sender); });
    onLabel("Prask", [this](DisplayObject& sender) { onBublinaPrask(sender); });
    onLabel("PraskEnd", [this](DisplayObject& sender) { burstOver(sender); });
    onFrame([this](double seconds) { step(seconds); });
    onDispose([this] {
        for (Slot& slot : mSlots)
            if (slot.bubble) {
                slot.bubble->removeTweens();
                slot.bubble->removeAndDispose();
            }
        mSlots.clear();
    });
}

void Bubbles::build(Container& layer) {
    // sensorFor() adds to this layer, so it must be set before the loop.
    mLayer = layer;
    for (std::size_t slot = 0; slot < mSlots.size(); ++slot)
        mSlots[slot].sensor = sensorFor(slot);
}

void Bubbles::addTouches(std::size_t slot) {
    onTouch(nameOf(slot), [this, slot](TouchEvent& event) { touched(event, slot); });
}

Ref<ISensor> Bubbles::sensorFor(std::size_t slot) {
    return scene().addHotspot(*mLayer, {nameOf(slot), {0, 0, kSide, kSide}, Cursor::Button, Disabled});
}

void Bubbles::release(Container& spiritClip, Point spiritOffset) {
    mSpirit = spiritClip;
    bubOffs = spiritOffset;
    for (Slot& slot : mSlots) {
        slot.body.velocity = {};
        if (!slot.bubble)
            continue;
        slot.body.visible = true;
        slot.body.free = true;
        // The drift sets positions only, so scale and rotation left by the spirit's animation are
        // reset here.
        slot.bubble->setScale(1);
        slot.bubble->setRotation(0);
        slot.body.at = slot.bubble->position();
        // The spirit was put into this layer after build() made the hotspots; adding them again
        // brings them after it.
        mLayer->addChild(slot.sensor);
        slot.sensor->setEnabled(true);
        placeSensor(slot);
    }
    bBubliny = true;
    // From here he may walk away, which abandons the game.
    gnome().setEnabled(true);
    gnome().noIdle = true;
}

void Bubbles::disposeBubliny() {
    bBubliny = false;
    bDraggingBublina = false;
    for (Slot& slot : mSlots) {
        slot.dragging = false;
        if (slot.bubble) {
            // A fade-in or the arch glide may still be running, and must not go on with a disposed
            // clip.
            slot.bubble->removeTweens();
            slot.bubble->removeAndDispose();
            slot.bubble = nullptr;
        }
        // The hotspot and the slot itself are kept, only switched off, so slots added by bursts
        // remain for later use.
        slot.body = {};
        if (slot.sensor)
            slot.sensor->setEnabled(false);
    }
    camera().setZoomEnabled(true);
    gnome().noIdle = false;
    if (!states().Sopouchy.totemDole)
        sensors().enableSensor("Totem");
    if (!states().Sopouchy.sputnik)
        sensors().enableSensor("Sputnik");
}

// Touches

void Bubbles::touched(TouchEvent& event, std::size_t slot) {
    Slot& it = mSlots[slot];
    // One phase is handled per event. Moves and lifts count only while the slot is dragging, so
    // once drag() lets a bubble go, the rest of that touch does nothing.
    if (const Touch* began = event.find(*it.sensor, TouchPhase::Began))
        grab(slot, *began);
    else if (const Touch* moved = event.find(*it.sensor, TouchPhase::Moved); moved && it.dragging)
        drag(slot, *moved);
    else if (const Touch* ended = event.find(*it.sensor, TouchPhase::Ended); ended && it.dragging)
        drop(slot, *ended);
    bDraggingBublina = std::ranges::any_of(mSlots, &Slot::dragging);
}

void Bubbles::grab(std::size_t slot, const Touch& touch) {
    Slot& it = mSlots[slot];
    if (!it.bubble)
        return;
    sounds().playSoundVariation("Sopouchy/Dragv", kDragVariants);
    it.dragging = true;
    // The drift now leaves this bubble where it is, and, as it is not free, it no longer pushes
    // the others.
    it.body.dragged = true;
    it.body.free = false;
    camera().disableZoomImmediate();
    // A whole arch bubble at rest, frame 9 or 23, is not dragged but ends the game.
    if (it.bubble->numId() == kArchSize && frameOf(it) == idleFrame(kArchSize, isBlue(frameOf(it))))
        return touchArch(slot);
    it.grip = touch.locationIn(*it.sensor);
}

void Bubbles::drag(std::size_t slot, const Touch& touch) {
    Slot& it = mSlots[slot];
    // The grip keeps the hotspot from jumping to the finger: gripped at (20, 10), with the finger
    // at (900, 300), the corner goes to (880, 290).
    const Point corner = touch.locationIn(*mLayer) - it.grip;
    if (corner.x >= kBoxLeft && corner.x <= kBoxRight && corner.y >= kBoxTop && corner.y <= kBoxBottom) {
        // The clip is not moved here; step() brings it after the hotspot.
        it.sensor->setPosition(corner);
        return;
    }
    // Out of the box it is let go where it is, and the drag is forgotten whole.
    letGo(slot);
}

void Bubbles::drop(std::size_t slot, const Touch& touch) {
    Slot& dragged = mSlots[slot];
    // touchArch() disables the hotspot while the finger is still down, so this lift only clears
    // the drag flags.
    if (!dragged.sensor->enabled()) {
        dragged.dragging = false;
        dragged.body.dragged = false;
        return;
    }
    const Point at = touch.locationIn(*mLayer);
    for (std::size_t j = mSlots.size(); j-- > 0;) {
        Slot& target = mSlots[j];
        // Bubbles that are growing or bursting have their hotspots off and so cannot be hit, nor
        // can one held by another finger. The search runs from the highest slot and takes the
        // first hit.
        if (j == slot || !target.sensor || !target.sensor->enabled() || target.dragging || !target.bubble ||
            !target.sensor->bounds(mLayer.get()).contains(at))
            continue;
        // A target that bursts stays out of the drift; one that grows is freed again below.
        target.body.free = false;
        const int a = dragged.bubble->numId();
        const int b = target.bubble->numId();
        // The same frame means the same colour, both at rest. Two non-blue 1s on frame 1 put the
        // target on frame 2 with size 2, and grown() then moves it to frame 3, which is
        // idleFrame(2, false).
        if (a == b && frameOf(dragged) == frameOf(target)) {
            target.bubble->gotoAndStop(frameOf(target) + 1);
            target.bubble->setNumId(b + 1);
            target.body.free = true;
            dragged.bubble->setVisible(false);
            dragged.body.visible = false;
        } else if (a <= b) {
            // With equal sizes the dragged bubble counts as the small one, so it vanishes and the
            // target bursts.
            onBublinaAtBublina(slot, j);
        } else {
            onBublinaAtBublina(j, slot);
        }
        // Both stay untouchable until grown() enables the bigger bubble or addBublina() reuses the
        // slot.
        dragged.sensor->setEnabled(false);
        target.sensor->setEnabled(false);
        break;
    }
    letGo(slot);
}

void Bubbles::letGo(std::size_t slot) {
    Slot& it = mSlots[slot];
    it.dragging = false;
    it.body.dragged = false;
    it.body.free = true;
}

void Bubbles::touchArch(std::size_t slot) {
    Slot& it = mSlots[slot];
    // This stops step(), which would otherwise overwrite the position that the glide below sets.
    bBubliny = false;
    it.bubble->gotoAndStop(releasedFrame(isBlue(frameOf(it))));
    atmoLoops().stopAtmoLoop(kArchLoop, kArchLoopFade);
    it.sensor->setEnabled(false);
    animate(*it.bubble, kArchGlideSeconds).position(kArchGoal);
    camera().spring.focusZoom = 0;
}

// Growing and bursting

void Bubbles::onBublinaAtBublina(std::size_t small, std::size_t big) {
    Slot& smaller = mSlots[small];
    Slot& bigger = mSlots[big];
    // Colour is read off the frame, so it is taken before the clip jumps to its burst frame.
    const int bigFrame = frameOf(bigger);
    const std::optional<int> row =
        burstRow(smaller.bubble->numId(), isBlue(frameOf(smaller)), bigger.bubble->numId(), isBlue(bigFrame));
    if (!row)
        return;
    // This needs numId as a size, so it must precede the line that stores the row there. A
    // non-blue 3 goes to frame 13, a blue one to 27.
    bigger.bubble->gotoAndStop(burstFrame(bigger.bubble->numId(), isBlue(bigFrame)));
    smaller.bubble->setVisible(false);
    smaller.body.visible = false;
    bigger.bubble->setNumId(*row);
}

void Bubbles::grown(DisplayObject& sender) {
    const std::size_t slot = slotOf(sender);
    if (slot >= mSlots.size())
        return;
    Slot& it = mSlots[slot];
    // drop() switched the hotspot off for the time of the growth.
    it.sensor->setEnabled(true);
    it.bubble->gotoAndStop(frameOf(it) + 1);
    if (it.bubble->numId() < kArchSize)
        return;
    atmoLoops().playAtmoLoop(kArchLoop, 1, kArchLoopFade);
    // With the arch bubble whole he can no longer walk off and abandon the game; gone() enables
    // him again.
    gnome().setEnabled(false);
    sensors().disableSensor("Sopouch");
}

void Bubbles::onBublinaPrask(DisplayObject& sender) {
    const std::size_t slot = slotOf(sender);
    if (slot >= mSlots.size())
        return;
    // No reference to the slot is kept, because addBublina() may enlarge mSlots and move its
    // elements. The clip and the table row stay where they are. The bursting clip is still
    // visible, so none of its own pieces can take its slot.
    const TimelineMovie& bursting = *mSlots[slot].bubble;
    const Point at = bursting.position();
    const std::span<const Piece> made = pieces(bursting.numId());
    for (auto piece = made.rbegin(); piece != made.rend(); ++piece)
        addBublina(piece->size, piece->blue, at);
}

void Bubbles::burstOver(DisplayObject& sender) {
    const std::size_t slot = slotOf(sender);
    if (slot >= mSlots.size())
        return;
    if (auto* inner = dynamic_cast<TimelineMovie*>(&sender))
        inner->stop();
    // Hidden, not disposed: the next burst can reuse it.
    mSlots[slot].bubble->setVisible(false);
    mSlots[slot].body.visible = false;
}

void Bubbles::addBublina(int size, bool blue, Point at) {
    // getFreeBublina() may enlarge mSlots, so the reference is taken from its result and not
    // before.
    Slot& it = mSlots[getFreeBublina()];
    it.bubble->setNumId(size);
    it.bubble->setPosition(at);
    it.bubble->setVisible(true);
    it.bubble->gotoAndStop(idleFrame(size, blue));
    it.bubble->setAlpha(0);
    animate(*it.bubble, kFadeInSeconds).alpha(1).ease(Ease::Out);
    it.body = {.at = at, .visible = true, .free = true};
    it.sensor->setEnabled(true);
    // Reads the body's position, so it follows the assignment of the body.
    placeSensor(it);
}

/// A hidden bubble, or else a new one in an empty slot, or else in a new slot.
std::size_t Bubbles::getFreeBublina() {
    std::vector<SlotUse>& uses = mUses;
    uses.clear();
    for (const Slot& slot : mSlots)
        uses.push_back({bool(slot.bubble), slot.body.visible, slot.dragging});
    const std::size_t slot = slotForPiece(uses);
    if (slot < mSlots.size() && mSlots[slot].bubble) {
        mSlots[slot].body.velocity = {};
        return slot;
    }
    // The first slots got their touch handlers in the constructor; a slot added here needs its
    // own.
    if (slot == mSlots.size()) {
        mSlots.emplace_back();
        addTouches(slot);
    }
    Slot& it = mSlots[slot];
    it.bubble = assets().getMovie("Bublina");
    it.bubble->setName(nameOf(slot));
    // New bubbles join the spirit clip, which release() must have stored.
    mSpirit->addChild(it.bubble);
    it.body = {};
    if (!it.sensor)
        it.sensor = sensorFor(slot);
    return slot;
}

// Drift

void Bubbles::step(double seconds) {
    if (!bBubliny)
        return;
    std::vector<Body>& bodies = mScratch;
    bodies.clear();
    for (const Slot& slot : mSlots)
        bodies.push_back(slot.body);
    drift(bodies, seconds);
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        Slot& slot = mSlots[i];
        // The drift ran on copies, and only visible bubbles that are not dragged take the result
        // back.
        if (!slot.bubble || !slot.body.visible || slot.body.dragged)
            continue;
        slot.body = bodies[i];
        slot.bubble->setPosition(slot.body.at);
        placeSensor(slot);
    }
    for (Slot& slot : mSlots)
        if (slot.dragging && slot.bubble) {
            // The reverse of placeSensor(): with an offset of (1022, 223), a hotspot at (1100,
            // 300) puts the bubble at (78, 77).
            slot.body.at = slot.sensor->position() - bubOffs;
            slot.bubble->setPosition(slot.body.at);
        }
}

void Bubbles::placeSensor(const Slot& slot) const {
    slot.sensor->setPosition(slot.body.at + bubOffs);
}

// A label may come from the bubble or from a clip directly inside it, so the parent is compared
// too. A sender that belongs to no slot gives mSlots.size(), which the callers test for.
std::size_t Bubbles::slotOf(const DisplayObject& sender) const {
    for (std::size_t slot = 0; slot < mSlots.size(); ++slot)
        if (mSlots[slot].bubble &&
            (sender.parent() == mSlots[slot].bubble.get() || &sender == mSlots[slot].bubble.get()))
            return slot;
    return mSlots.size();
}

int Bubbles::frameOf(const Slot& slot) const {
    return slot.bubble->currentFrame();
}

} // namespace q3::sopouchy
