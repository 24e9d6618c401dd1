#pragma once

#include "scenes/kit/ScriptedScene.h"
#include "scenes/termite/skluzavka/Layout.h"

namespace q3 {

class DepthBands;
class GnomeDouble;

namespace skluzavka {
class EggSupply;
class EggRoll;
class SuckingMushroom;
} // namespace skluzavka

/// The egg chute (skluzavka: slide) inside the termite mound, in cut-away: tunnels around a chute with four
/// levers and four flaps, mushrooms and termites. The tuber cave lies to the left, the mound to the right,
/// and the sucking mushroom leads to the jungle.
class Skluzavka final : public ScriptedScene {
public:
    void onInit() override;

private:
    void playMusic();
    void addBackLayers();
    Container& addFront();
    void placeGnome();
    void addWalkLabels();
    void addExits();
    void leave(std::string_view level);

    skluzavka::Clips mClips;
    skluzavka::EggSupply* mSupply = nullptr;
    skluzavka::EggRoll* mRoll = nullptr;
    skluzavka::SuckingMushroom* mSucker = nullptr;
    DepthBands* mBands = nullptr;
    GnomeDouble* mDouble = nullptr;
    int mInFront = 0;
    int mInTunnel = 0;
    int mBehindPlug = 0;
};

} // namespace q3
