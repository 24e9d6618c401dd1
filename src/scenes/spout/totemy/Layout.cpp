/*
 * Answers questions that the scene's features share: whether the totems stand right, read from the
 * saved record, and how loud ambience and music should be, read from the music of the moment.
 * Nothing is cached, so each call reflects the present state.
 */
#include "scenes/spout/totemy/Layout.h"

#include "scenes/kit/Services.h"

namespace q3::totemy {

namespace {

/// One level under the crater's theme, one under any other music, and one with none.
double byMusic(double underTheme, double underOther, double alone) {
    if (!music().currentMusic())
        return alone;
    return music().currentMusicName() == kCraterTheme ? underTheme : underOther;
}

} // namespace

int heightOf(const StatesTotemy& record, int totem) {
    switch (totem) {
    case 0: return record.totem1;
    case 1: return record.totem2;
    default: return record.totem3;
    }
}

bool standsRight(const StatesTotemy& record, int totem) {
    return heightOf(record, totem) == kRightHeights.at(static_cast<std::size_t>(totem));
}

bool liftReady(const StatesTotemy& record) {
    return standsRight(record, 0) && standsRight(record, 1) && standsRight(record, 2);
}

double ambienceLevel() {
    return byMusic(0.5, 0.7, 1);
}

double loweredAmbience() {
    // Under the crater's theme this takes the ambience from 0.5 to 0.3; without music it stays at
    // 1.
    return byMusic(0.3, 0.5, 1);
}

double loweredMusic() {
    return music().currentMusicName() == kCraterTheme ? 0.4 : 0.7;
}

} // namespace q3::totemy
