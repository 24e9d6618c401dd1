#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/time/Ticker.h"
#include "platform/image/Bitmap.h"
#include "scenes/home/houbar/cards/CardGame.h"

#include <optional>

namespace q3 {
class Scene;
}

namespace q3::houbar {

class HoubarKarta;

inline constexpr double kCardFps = 12;

/// The box (krabicka) with the game's four slots. It steps the clips of the cards in them, and draws them
/// into one shared texture.
class HoubarKrabicka final : public Container {
public:
    /// The slots' hotspots are registered with the scene, disabled.
    HoubarKrabicka(Scene& scene, CardGame& game);
    ~HoubarKrabicka() override;

    [[nodiscard]] CardGame& game() const { return mGame; }
    /// While enabled they take every drop in their place, whether the box is on display or not.
    void setSlotsEnabled(bool enabled);
    /// At a point of the stage.
    [[nodiscard]] std::optional<int> freeSlotAt(Point globalPoint) const;
    /// Null unless the card lies in a slot.
    [[nodiscard]] HoubarKarta* kartaInBox(Kind id) const;

    /// Takes the card into a free slot, where it meets its neighbours.
    void onKartaAdded(HoubarKarta& karta, int slot);
    void onKartaRemoved(int slot);
    void showSlotAnim(int slot) { at(slot).anim->setVisible(true); }
    void hideSlotAnim(int slot) { at(slot).anim->setVisible(false); }
    /// Disposes the cards in them.
    void clearSlots();

    void dispose() override;

private:
    struct Compartment {
        Ref<Image> anim;
        Ref<HoubarKarta> karta;
    };

    [[nodiscard]] Compartment& at(int slot) { return mSlots.at(static_cast<std::size_t>(slot)); }
    void advanceTime(double passedTime);
    void clearCell(int slot);
    void drawCell(int slot);

    CardGame& mGame;
    Bitmap mDrawBitmap{512, 512};
    Ref<Texture> mDrawTexture = Texture::fromBitmap(mDrawBitmap);
    std::array<Compartment, kSlots> mSlots;
    double mTimeLeft = 0;
    Ticker mTicker{*this, [this](double seconds) { advanceTime(seconds); }};
};

} // namespace q3::houbar
