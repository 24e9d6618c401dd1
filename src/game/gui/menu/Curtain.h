#pragma once

#include "engine/display/Quad.h"
#include "engine/time/Motion.h"
#include "game/gui/menu/Hvezda.h"
#include "game/gui/menu/MenuMetrics.h"

namespace q3 {

/// The menu's movements. The cloth hangs from the menu together with the star, so two things move: the menu
/// comes down the stage, and the cloth's lower strip comes down to the star.
class Curtain {
public:
    /// Hangs the cloth and the star on `menu`.
    explicit Curtain(Container& menu);

    /// It has been told to open, whether it was closed or not.
    Signal<> opened;
    /// It has arrived at the top.
    Signal<> closed;

    /// What the pages and the tabs lie on, in the stage's pixels.
    [[nodiscard]] Container& cloth() const { return *mCloth; }
    [[nodiscard]] Hvezda& star() const { return *mStar; }
    [[nodiscard]] const MenuMetrics& metrics() const { return mMetrics; }
    /// From the moment at which it is told to open, until it is told to close.
    [[nodiscard]] bool isOpen() const { return mState == State::Open; }
    [[nodiscard]] double y() const { return mMenu.y(); }

    void layOut(const MenuMetrics& metrics);
    void open(Motion motion);
    void close(Motion motion);

    /// A finger stops it; a closed curtain shows its lower strip.
    void hold();
    void dragTo(double y);
    /// The finger lets it fall.
    void drop();

private:
    enum class State { Closed, Held, Open };

    void hangOpen(Motion motion);
    void stop();
    [[nodiscard]] double stripShowing() const { return mMetrics.strip() - mMetrics.stage.y; }

    Container& mMenu;
    Ref<Container> mCloth;
    Ref<Quad> mBackdrop;
    Ref<Hvezda> mStar;
    MenuMetrics mMetrics;
    State mState = State::Closed;
    /// Where the cloth hangs on the open menu.
    double mOpenClothY = 0;
    Scope mMoves;
};

} // namespace q3
