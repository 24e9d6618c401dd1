/*
 * Carries a game between the running program and a `SaveGame`. Capturing collects the level, the
 * time, the gnome, the music and the space scene into a `Situation`, which `captureSave` joins
 * with the states. Making a save live applies it to the states first, then refills the inventory
 * bar and the achievements page.
 */
#include "game/saves/LiveGame.h"

#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "game/gui/achievements/Achievements.h"
#include "game/gui/menu/Menu.h"
#include "game/saves/SpaceScene.h"
#include "state/States.h"
#include "state/save/Capture.h"

namespace q3 {

namespace {

SaveGame::Position positionOf(const Skritek& gnome) {
    // Without a current waypoint, which shows as a negative id, the previous one is saved as the
    // place he comes from.
    const int from = gnome.WPCurrentId() >= 0 ? gnome.WPCurrentId() : gnome.previousWaypointId();
    return {from, gnome.WPToId()};
}

// The caller must have checked that there is current music, as it is dereferenced here.
SaveGame::Music playing(const Music& music) {
    const SoundChannel& channel = *music.currentMusic();
    // Loaded music stays at the saved volume, so the hush of the menu or of a fade-in must not be kept.
    const bool fadingIn = channel.hasTweens() && channel.volume() < music.currentMusicVolume();
    const bool hushed = fadingIn || global().guiMenu()->silencesMusic();
    // Music meant for 0.8 but caught at 0.3 in a fade-in is saved as 0.8. With no tween and no
    // hush from the menu, 0.3 is saved.
    const double volume = hushed ? music.currentMusicVolume() : channel.volume();
    return {std::string(music.currentMusicName()), volume, channel.position()};
}

void refill(Inventory& bar, const std::vector<std::string>& items) {
    bar.removeAll();
    for (const std::string& item : items)
        bar.addItem(item, {}, Motion::AtOnce, Row::Leave);
    bar.arrangeItems(Motion::AtOnce);
}

void refill(Achievements& page, const std::vector<std::string>& achievements) {
    page.removeAll();
    for (const std::string& name : achievements)
        page.add(name);
}

} // namespace

std::optional<SaveGame> captureLiveGame() {
    const Scene* scene = global().currentScene().get();
    if (!scene)
        return std::nullopt;

    Situation situation{.level = global().currentLevel(), .gameTime = global().getCurrentGameTime()};
    if (const Skritek* gnome = scene->animSkret())
        situation.gnome = positionOf(*gnome);
    if (global().music().currentMusic())
        situation.music = playing(global().music());
    // Other scenes give null here, and the save then gets no space part.
    if (const auto* space = dynamic_cast<const SpaceScene*>(scene))
        situation.space = {std::string(space->savedTag()), space->state()};
    return captureSave(states(), situation);
}

void makeLive(const SaveGame& game) {
    applySave(game, states());
    states().gameTimeSinceLoad = engine().now();
    refill(*global().guiInventory(), game.items);
    refill(global().achievements(), game.achievements);
    if (game.ending == SaveGame::Ending::Marked)
        global().guiMenu()->matchTabsToGame();
}

} // namespace q3
