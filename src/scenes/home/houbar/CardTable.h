#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/home/houbar/cards/HoubarKrabicka.h"
#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// The view in which the card game is played: the glade goes dark, and the box, the cards and a close button
/// lie on the stage above it.
class CardTable final : public Feature {
public:
    explicit CardTable(ScriptedScene& scene);

    [[nodiscard]] bool isOpen() const { return mOpen; }

private:
    void listenToGame();

    /// Opens the close-up (detail) of the cards (karty).
    void showDetailKarty();
    void darkenGlade();
    void slideInCloseButton();
    void bringInBox();
    void deal();

    void hideDetailKarty();
    void giveSoundBack();
    void collectWinnings();
    void fadeAway();
    void takeOffStage();

    void onResize();
    void placeBoxAndCards();
    [[nodiscard]] double closeButtonX() const;
    /// In place of any other tween on the object.
    Tween& glide(DisplayObject& object);

    CardGame mGame;
    Ref<HoubarKrabicka> mKrabicka;
    Ref<Container> mKarty = make<Container>(); ///< the loose cards
    Ref<Quad> mDarkness;
    Ref<Image> mCloseButton;
    Ref<SoundChannel> mChRadost; ///< the tent's joy
    double mKartyScale = 1;
    bool mOpen = false;
};

} // namespace q3::houbar
