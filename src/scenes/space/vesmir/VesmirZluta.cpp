/*
 * Assembles the yellow planet from tables of pieces and clouds and keeps its mist turning.
 */
#include "scenes/space/vesmir/VesmirZluta.h"

namespace q3::vesmir {

namespace {

using Heights = PlanetSprite::Cloud::Heights;

constexpr PlanetSprite::Piece kPieces[] = {
    {"ZlutaVetveZadni", {-506.65, -371.8}},
    {"ZlutaVetev8", {345.95, -45.5}, {15.6, 14.3}, 0, {-0.0006, 0}},
    {"ZlutaVetev7", {-402.1, -34.4}, {71.55, 14.4}, 0, {0.0006, 0}},
    {"ZlutaVetev6", {325.2, 50.45}, {6.85, 13.25}, 0, {-0.0005, -0.0002}},
    {"Zluta", {-612.65, -445.8}},
    {"ZlutaMlhaRotuje", {-330.15, -141.8}, {144.5, 141}},
    {"ZlutaVetev5", {336.6, -87.9}, {8.25, 28.9}, 0, {-0.0004, -0.0004}},
    {"ZlutaVetev4", {248.55, -96.05}, {12.2, 16.75}, 0, {-0.00045, -0.0003}},
    {"ZlutaVetev3", {199.45, 99.1}, {35.1, 7.9}, 0, {-0.0008, -0.0005}},
    {"ZlutaVetev2", {-84.75, 124.9}, {25.9, 9.7}, 0, {0.0007, 0.0005}},
    {"ZlutaVetev1", {-279.85, 34.05}, {98.8, 15.85}, 0, {0.0007, 0.0006}},
};

constexpr PlanetSprite::Cloud kClouds[] = {
    {"ZlutaMrak3", {-651.95, -254.55}, 16.1, 27, 10, 7, -651.95, Heights{-224.55, 60}},
    {"ZlutaMrak1", {-668.3, -15.25}, 12.1, 17, 10, 17, -668.3, Heights{-40, 60}},
};

} // namespace

// The mist is looked up once; the reference holds as long as the base keeps its pieces.
VesmirZluta::VesmirZluta() : PlanetSprite(kPieces, kClouds), mMist(piece("ZlutaMlhaRotuje")) {}

void VesmirZluta::step(double seconds) {
    // The base step has to be passed on, or what it animates would stand still.
    PlanetSprite::step(seconds);
    // Scaled by elapsed time, so the pace does not depend on the frame rate: half a second adds
    // 0.05.
    mMist.setRotation(mMist.rotation() + 0.1 * seconds);
}

} // namespace q3::vesmir
