/*
 * Shows the four slots and animates the cards in them from one bitmap. Each slot has an image that
 * looks at its own cell of the shared texture; a timer steps the clips, draws them into their
 * cells and uploads the result once for all. Adding a card places it, tells the game, and draws it
 * at once, while removing it empties the slot and hides its image. Clips advance only for cards
 * that the game reports as animated.
 */
#include "scenes/home/houbar/cards/HoubarKrabicka.h"

#include "engine/clips/VectorClip.h"
#include "scenes/home/houbar/cards/HoubarKarta.h"
#include "scenes/kit/Kit.h"

#include <algorithm>

namespace q3::houbar {

namespace {

struct SlotShape {
    std::string_view hotspot;
    Rect area;
    Point cardCentre;
    /// In the texture.
    Rect cell;
};

// The cells lie apart in the 512 by 512 bitmap, in columns at 0 and 150 and rows at 0 and 210, so
// one can be cleared without touching another.
constexpr SlotShape kShapes[kSlots] = {
    {"KrabkaSlot1", {-441, -129, 187, 247}, {-347, 0}, {0, 0, 135, 205}},
    {"KrabkaSlot2", {-243, -129, 187, 247}, {-152, 0}, {0, 210, 135, 205}},
    {"KrabkaSlot3", {42, -131, 187, 247}, {133, -2}, {150, 0, 135, 205}},
    {"KrabkaSlot4", {240, -134, 187, 247}, {326, -5}, {150, 210, 135, 205}},
};

constexpr Picture kWood[] = {
    {"KrabDetail1", {{-508, -175}}},
    {"KrabDetail2", {{-15, -175}}},
    {"KrabDetail3", {{463, -24}}},
};
/// Just above the wood.
constexpr int kCardIndex = std::size(kWood);

constexpr Picture kShadows[] = {
    {"DetailStinyKrabicka1", {{-441, -126}}},
    {"DetailStinyKrabicka2", {{-229, -128}}},
    {"DetailStinyKrabicka3", {{50, -133}}},
    {"DetailStinyKrabicka4", {{250, -130}}},
};

} // namespace

HoubarKrabicka::HoubarKrabicka(Scene& scene, CardGame& game) : mGame(game) {
    addImages(*this, "Houbar/HoubarKrabicka/", kWood);
    for (int slot = 0; slot < kSlots; ++slot) {
        at(slot).anim = emplaceChild<Image>(mDrawTexture->subTexture(kShapes[slot].cell));
        hideSlotAnim(slot);
    }
    addImages(*this, "Houbar/HoubarKrabicka/", kShadows);
    // This reaches only the children made so far. Cards come in later and stay touchable.
    for (const auto& child : children())
        child->setTouchable(false);

    for (const SlotShape& shape : kShapes)
        scene.addQuadSensor(*this, shape.hotspot, shape.area);
    setSlotsEnabled(false);
    mTicker.start(scope());
}

HoubarKrabicka::~HoubarKrabicka() = default;

void HoubarKrabicka::setSlotsEnabled(bool enabled) {
    for (const SlotShape& shape : kShapes) {
        ISensor& slot = hotspot(shape.hotspot);
        slot.setEnabled(enabled);
        // Touches are for the cards below.
        slot.setTouchable(false);
    }
}

// None for an occupied slot as well as for a point outside the hotspots.
std::optional<int> HoubarKrabicka::freeSlotAt(Point globalPoint) const {
    if (const Ref<ISensor> hit = sensors().hitTestSensor(globalPoint))
        for (int slot = 0; slot < kSlots; ++slot)
            if (hit->name() == kShapes[slot].hotspot && !mGame.getKartaInSlot(slot))
                return slot;
    return {};
}

HoubarKarta* HoubarKrabicka::kartaInBox(Kind id) const {
    for (const Compartment& slot : mSlots)
        if (slot.karta && slot.karta->card().id() == id)
            return slot.karta.get();
    return nullptr;
}

void HoubarKrabicka::onKartaAdded(HoubarKarta& karta, int slot) {
    at(slot).karta = karta;
    // Above the wood, but below the slot images and the shadows, which were added after it.
    addChildAt(karta, kCardIndex);
    karta.setPosition(kShapes[slot].cardCentre);
    // The image is placed by its corner, the card by its centre. In the first slot a card of 135
    // by 205 gives (-347 - 67.5, 0 - 102.5) = (-414.5, -102.5).
    at(slot).anim->setPosition(karta.position() - Point{karta.width(), karta.height()} * 0.5);

    Card& card = mGame.card(karta.card().id());
    mGame.onKartaInSlot(card, slot);

    showSlotAnim(slot);
    // The cell may still hold the last card's drawing. Drawing now also spares the new card a
    // blank moment before the next tick.
    clearCell(slot);
    if (!card.isGone())
        drawCell(slot);
    mDrawTexture->upload(mDrawBitmap);
}

void HoubarKrabicka::onKartaRemoved(int slot) {
    at(slot).karta = nullptr;
    hideSlotAnim(slot);
}

void HoubarKrabicka::clearSlots() {
    mGame.clearSlots();
    for (int slot = 0; slot < kSlots; ++slot) {
        // The reference keeps the card alive while it is taken out of the display and the slot.
        if (const Ref<HoubarKarta> karta = at(slot).karta)
            karta->removeAndDispose();
        onKartaRemoved(slot);
    }
}

void HoubarKrabicka::advanceTime(double passedTime) {
    mTimeLeft -= passedTime;
    if (mTimeLeft >= 0)
        return;
    // The overrun is carried over, which keeps the average at 12 steps a second. A call makes one
    // step at most: with 0.05 left, 0.25 seconds lead to -0.2 and then about -0.117, so the next
    // call steps again.
    mTimeLeft += 1 / kCardFps;
    if (std::ranges::none_of(mSlots, [](const Compartment& slot) { return bool(slot.karta); }))
        return;

    // The whole bitmap is wiped, so cards that are not animated leave their cells blank.
    mDrawBitmap.fill(0);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (const Ref<HoubarKarta> karta = at(slot).karta; karta && karta->card().animated()) {
            karta->nextFrame();
            // Reads the card from the slot again, so `nextFrame` must leave it there.
            drawCell(slot);
        }
    }
    mDrawTexture->upload(mDrawBitmap);
}

void HoubarKrabicka::clearCell(int slot) {
    const Rect& cell = kShapes[slot].cell;
    for (double row = cell.y; row < cell.bottom(); ++row) {
        // Pixels lie row by row: the last slot's cell starts at 210 * 512 + 150 = 107670, and 135
        // pixels are cleared in each of its 205 rows.
        const auto first = static_cast<std::size_t>(row * mDrawBitmap.width() + cell.x);
        std::ranges::fill(mDrawBitmap.pixels().subspan(first, static_cast<std::size_t>(cell.width)), 0);
    }
}

void HoubarKrabicka::drawCell(int slot) {
    const Rect& cell = kShapes[slot].cell;
    at(slot).karta->sourceMovie().draw(mDrawBitmap, Matrix::translation(cell.x, cell.y));
}

// The cards go first, while the slot images and their texture still exist.
void HoubarKrabicka::dispose() {
    clearSlots();
    mDrawTexture->dispose();
    Container::dispose();
}

} // namespace q3::houbar
