/*
 * Stacks one child image per part and turns pages by changing which of them are visible, opaque
 * and where they lie. Both turns end in `turnTo`, which compares the book before and after
 * `showPage` to choose a sound. Children and `mParts` share one order, so nothing may add or
 * reorder children.
 */
#include "game/gui/books/Book.h"

#include "assets/Assets.h"
#include "engine/display/Image.h"
#include "game/gui/books/BookParts.h"
#include "game/gui/menu/MenuSound.h"

namespace q3 {

namespace {

/// The sounds of turning one way. Desky: the boards, which open (otevreni) and close (zavreni).
struct TurnSounds {
    std::string_view opening;
    std::string_view leaf;
    std::string_view closing;
};

constexpr TurnSounds kForward{"Univerzal/DeskyOtevreniRtoL", "Univerzal/StrankaOtocRtoLv",
                              "Univerzal/DeskyZavreniRtoL"};
constexpr TurnSounds kBack{"Univerzal/DeskyOtevreniLtoR", "Univerzal/StrankaOtocLtoRv",
                           "Univerzal/DeskyZavreniLtoR"};
constexpr int kLeafVariants = 4;

} // namespace

Book::Book(std::span<const BookPart> parts) : mParts(parts) {
    for (const BookPart& part : parts) {
        const Ref<Image> image = assets().getImage(part.image);
        addChild(image);
        image->setPosition(part.position);
        if (part.stored == BookPart::Stored::Sideways)
            image->setRotation(-kPi / 2);
        if (!part.touchName.empty()) {
            image->setName(part.touchName);
            image->setTouchable(true);
            image->setCursor(Cursor::Button);
        }
    }
    reset();
}

void Book::pageLeft() {
    if (mCurrentPage < kBackCover)
        turnTo(mCurrentPage + 1);
}

void Book::pageRight() {
    if (mCurrentPage > kFrontCover)
        turnTo(mCurrentPage - 1);
}

void Book::turnTo(int page) {
    // Must come before `showPage`, which overwrites `mCurrentPage`. From page 8 to 9 the book goes
    // from open to closed, so the forward closing sound plays; from 9 to 8 the backward opening
    // one does.
    const TurnSounds& sounds = page > mCurrentPage ? kForward : kBack;
    const bool wasOpen = isOpen();
    showPage(page);
    if (wasOpen && isOpen())
        playMenuSoundVariation(sounds.leaf, kLeafVariants);
    else
        playMenuSound(wasOpen ? sounds.closing : sounds.opening);
}

void Book::showPage(int page) {
    mCurrentPage = page;
    for (int index = 0; const BookPart& part : mParts) {
        const bool shown = part.shown.contains(page);
        const Ref<DisplayObject> image = childAt(index++);
        // A zone image stays visible at alpha 0 so that it can take taps. A default zone, 0 to -1,
        // contains no page.
        image->setVisible(shown || part.zone.contains(page));
        image->setAlpha(shown ? 1 : 0);
        image->setX(shown ? part.position.x : part.zoneX.value_or(part.position.x));
    }
}

} // namespace q3
