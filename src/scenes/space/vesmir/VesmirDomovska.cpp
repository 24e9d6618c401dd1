/*
 * Assembles the home planet from tables of pieces and clouds, adds two smoke plumes, and shows the
 * pieces that fit the game's progress. The records are read once in the constructor, so a later
 * change shows only on a newly built planet. After that, step moves the base sprite on and
 * flickers the light.
 */
#include "scenes/space/vesmir/VesmirDomovska.h"

#include "effects/emitters/Smoke.h"
#include "engine/Engine.h"
#include "scenes/kit/Placement.h"
#include "state/States.h"

namespace q3::vesmir {

namespace {

using Heights = PlanetSprite::Cloud::Heights;

constexpr PlanetSprite::Piece kPieces[] = {
    {"Vetev7", {315, 30}, {16, 30}, 0, {0.0006, 0}},
    {"Planeta", {-440.8, -386.4}},
    {"MustekUp", {-4.6, -369.6}},
    {"MustekDown", {-4, -369.6}},
    {"Vetev6", {275, -101.4}, {13.85, 10}, -0.17863259538150097, {0.0005, 0.0002}},
    {"UfoMaly", {-259.6, -334.2}},
    {"Vetev5", {319.8, 115.85}, {5.9, 9.75}, 0.5235622902913649, {0.0004, 0.0004}},
    {"Vetev4", {153.55, 225.5}, {6.5, 20.5}, 0.239902877316518, {0.00045, 0.0003}},
    {"Vetev3", {121.1, 107.2}, {3, 18}, 0.3486056561625003, {0.0008, -0.0005}},
    {"Vetev2", {5.75, 148.25}, {3.15, 3.65}, 0, {0.0007, -0.0006}},
    {"Vetev1", {-406.2, -10.55}, {79, 2.65}, 0, {0.0007, -0.0006}},
    {"Svetlo", {-398.8, -229.8}},
};

// Mrak3 and Mrak4 leave out the optional Heights.
constexpr PlanetSprite::Cloud kClouds[] = {
    {"Mrak1", {-0.5, -138.45}, 12.1, 3, 17, 3, -0.5, Heights{-100, 70}},
    {"Mrak2", {-517.05, -2.85}, 15.1, 3, 17, 3, -517.55, Heights{-50, 100}},
    {"Mrak3", {-322.9, -374.4}, 16.1, 3, 17, 3, -322.9},
    {"Mrak4", {-354.55, -259.65}, 18.1, 3, 17, 3, -354.55},
};

void addPlume(Container& planet, int particles, const Placement& placement, const Plume& plume) {
    placement.applyTo(*planet.emplaceChild<Smoke>(particles, smokeTextures("Vesmir/Vesmir1/Smoke"), plume));
}

} // namespace

// The base is constructed first, so the light can be looked up here and kept as a reference.
VesmirDomovska::VesmirDomovska() : PlanetSprite(kPieces, kClouds), mLight(piece("Svetlo")) {
    addPlume(*this, 15, {.at = {372, 219}, .alpha = 0.2}, {80, 50, 0, 30, 0.15, 0.6});
    addPlume(*this, 25, {.at = {-290, 88}, .alpha = 0.3}, {180, 150, -30, -90, 0.25, 0.8});
    piece("UfoMaly").setVisible(!states().Prasivka.sestavilUfo);
    // The log stands upright until it has fallen across as the footbridge (mustek).
    piece("MustekUp").setVisible(!states().Mustek.lavka);
    piece("MustekDown").setVisible(states().Mustek.lavka);
    centerPivot();
}

void VesmirDomovska::step(double seconds) {
    PlanetSprite::step(seconds);
    // Drawn anew on each call regardless of seconds, so the light flickers at the rate of the
    // calls, between four fifths and full opacity.
    mLight.setAlpha(rng().between(0.8, 1));
}

} // namespace q3::vesmir
