/*
 * Lays out the rings of earned achievements and turns presses on them into spinning and music. The
 * first loop switched on opens a generated channel, which then asks onRequest for blocks. Loops
 * switched on later join that channel. Once the mixer has nothing more to add, the channel is
 * stopped and forgotten, and the next press opens a new one.
 */
#include "game/gui/achievements/Achievements.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/time/Tween.h"
#include "game/core/Global.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gui/achievements/AchievementPictures.h"
#include "state/AchievementNames.h"

namespace q3 {

namespace {

/// In the order of earning: from the middle outwards.
constexpr std::array<Point, kAchievementNames.size()> kPlaces{{
    {738, 601}, {812, 411},  {583, 755}, {965, 562},  {483, 587}, {620, 445},  {875, 748}, {775, 230},
    {983, 339}, {1096, 724}, {348, 379}, {351, 749},  {731, 894}, {1139, 516}, {294, 570}, {516, 278},
    {450, 905}, {1182, 312}, {106, 670}, {1320, 667}, {997, 905}, {149, 408},  {946, 128}, {376, 142},
    {185, 204}, {1330, 441}, {185, 881}, {1143, 128}, {628, 111}, {1244, 876},
}};

constexpr double kTurn = 2 * kPi;
/// One turn to a loop.
constexpr double kSpinSeconds = 4.364;
constexpr double kRunOutSeconds = 1.364;

// Without achSounds the list stays empty, so no loop is found on a press and the rings never spin.
std::vector<AchievementSound> loadLoops() {
    std::vector<AchievementSound> loops;
    if (global().achSounds())
        for (const std::string_view name : kAchievementNames)
            loops.emplace_back(name, assets().getSoundRAWMemory("Univerzal/A" + std::string(name)));
    return loops;
}

} // namespace

Achievements::Achievements() : mMixer(loadLoops()) {
    setPivot(720, 540);
}

Achievements::~Achievements() = default;

void Achievements::add(std::string_view name) {
    // The number of rings is also the index of the next free place, so the page must have no other
    // children.
    const std::size_t place = children().size();
    if (place == kPlaces.size())
        return;
    const auto ring = make<Container>();
    ring->setName(name);
    ring->setPosition(kPlaces[place]);
    const AchievementPictures pictures(*ring, name);
    pictures.imgPrstenec->setRotation(rng().next());
    pictures.imgObrazek->setName("btnAch" + ring->name());
    pictures.imgObrazek->setTouchable(true);
    pictures.imgObrazek->setCursor(Cursor::Button);
    addChild(ring);
}

void Achievements::onAchPressed(DisplayObject& ach) {
    // Ends a spin or a run-out still under way, so that two tweens never turn the same ring.
    ach.removeTweens();
    AchievementSound* loop = mMixer.find(ach.name());
    if (!loop)
        return;
    if (loop->playing()) {
        loop->switchOff();
        // Rotations lie within half a turn of upright, so this always goes forwards.
        tween(scope(), ach, kRunOutSeconds).rotation(kTurn).ease(Ease::Out);
        return;
    }
    // A full turn ends at the angle where it began, so the repeats join without a jump.
    tween(scope(), ach, kSpinSeconds).rotation(ach.rotation() + kTurn).repeat(Tween::kForever);
    // Silencing the scene also brings the loops to full gain, as onRequest uses 1 minus this
    // volume.
    global().sounds().setGlobalVolume(0);
    loop->switchOn();
    playSounds();
}

void Achievements::stopAll() {
    mMixer.fadeOutAll();
    global().sounds().volumeChannel(mChannel, 0, 0.5);
    for (const auto& ring : children()) {
        ring->removeTweens();
        ring->setRotation(0);
    }
    // Makes playing() false at once, although the channel is kept until the loops have died away.
    mStopping = true;
}

void Achievements::playSounds() {
    mStopping = false;
    // A channel still held may have been faded by stopAll, so it is brought back to 1 instead of
    // opening a second one beside it.
    if (mChannel)
        return mChannel->fadeTo(1, 0);
    mChannel = engine().mixer().playGenerated(scope(), [this](auto& block) { onRequest(block); });
    global().music().volumeMusic(0, 2, MusicVolume::Passing);
}

void Achievements::onRequest(std::vector<AudioFrame>& block) {
    Sounds& sounds = global().sounds();
    // The loops are as loud as the scene is quiet.
    mMixer.mix(block, 1 - sounds.globalVolume());
    // A block still empty after mixing means that every loop has died away. The exchange clears
    // mChannel, so playSounds will open a fresh channel next time.
    if (block.empty())
        sounds.stopChannel(std::exchange(mChannel, {}), 0.2);
}

} // namespace q3
