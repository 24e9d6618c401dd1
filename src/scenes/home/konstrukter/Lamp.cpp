/*
 * Builds five clips from a table and gives each its own handler on "Lampa", so one touch plays the
 * sound and speeds them all up for 1.5 seconds.
 */
#include "scenes/home/konstrukter/Lamp.h"

#include "scenes/kit/Kit.h"

namespace q3::konstrukter {

namespace {

struct Piece {
    std::string_view timeline;
    Placement placement;
    double stirredFps;
};

constexpr Placement kShadows{.at = {311, 751}, .alpha = 0.16};
constexpr Placement kFlies{{376, 573}};
constexpr Piece kPieces[] = {
    {"Moucha1Stin", kShadows, 30}, {"Moucha2Stin", kShadows, 30}, {"LampaZare", {{338.5, 617.5}}, 40},
    {"Moucha1Anim", kFlies, 30},   {"Moucha2Anim", kFlies, 30},
};
constexpr double kStirSeconds = 1.5;

} // namespace

Lamp::Lamp(ScriptedScene& scene, Container& layer) : Feature(scene) {
    onPress("Lampa", [] { sounds().playSound("Konstrukter/ZarovkaMouchyDve01", 0.5); });
    // The handlers keep a reference into kPieces, which works because the table is static and
    // outlives the loop. The shadows are added before the flies.
    for (const Piece& piece : kPieces) {
        const Ref<TimelineMovie> movie = assets().getMovie(piece.timeline);
        piece.placement.applyTo(*movie);
        layer.addChild(movie);
        onPress("Lampa", [movie, &piece] { movie->speedUp(piece.stirredFps, kStirSeconds); });
    }
}

} // namespace q3::konstrukter
