#pragma once

#include "game/gnome/GnomeSettings.h"

#include <deque>
#include <string_view>

namespace q3 {

struct GnomeParts;

/// What the gnome does when left alone. Every idle animation ends at a label that asks for the next.
class Idler {
public:
    explicit Idler(GnomeParts& gnome) : mGnome(gnome) {}

    void release();
    void choose();

    /// Animations that come before any of his own choosing.
    std::deque<std::string> queue;

    /// Forgets the gaze, the scene's wish too.
    void resetGaze();
    /// At the end of a look's loop: he keeps looking, or lets the sheet lower his head.
    void continueLook(Gaze gaze, std::string_view loop);
    void danceFigure();

private:
    void chooseStanding();
    void chooseCrawling();
    void look(Gaze gaze);
    void playPastime();
    void play(std::string_view label, std::string_view sheet, double fps);

    GnomeParts& mGnome;
    std::string mPreviousNuda;
    Gaze mGaze = Gaze::Ahead;
};

} // namespace q3
