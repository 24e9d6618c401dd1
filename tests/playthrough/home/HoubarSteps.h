#pragma once

#include "drive/Player.h"
#include "game/core/Scene.h"
#include "scenes/home/houbar/cards/HoubarKarta.h"
#include "state/Items.h"
#include "state/States.h"

#include <algorithm>

// The main road through the mushroom picker's glade.
namespace q3::houbar {

/// Until the spirits' heads can be pulled.
inline void callSpirits(Player& player) {
    player.waitForHotspot("DuchHouby");
    player.waitForControl();
    player.drop(Items::fletna, "DuchHouby");
    player.waitForHotspot("Duch0");
}

/// By so many units of the scene.
inline void dragHead(Player& player, int head, Point by) {
    const Point from = player.reach(fmt::format("Duch{}", head));
    player.hand().drag({from, from + by * player.scene().scaleX()});
}

inline void makeSpiritsDance(Player& player) {
    const int before = states().Houbar.pocetVyvolaniDuchu;
    callSpirits(player);
    for (int head = 0; head < 10; ++head)
        dragHead(player, head, {0, -220});
    player.waitUntil("the dance is over", [=] { return states().Houbar.pocetVyvolaniDuchu > before; });
}

inline void askForKnife(Player& player) {
    player.walkTo(5);
    player.tapWhenReady("ParezHoubar");
    player.waitForHotspot("ParezKarty");
}

/// By the name of its clip.
inline HoubarKarta& karta(Player& player, std::string_view figure) {
    return dynamic_cast<HoubarKarta&>(player.object(fmt::format("Karta{}", figure)));
}

/// To a place of its own, in a row below the heap that is dealt.
inline void putCardDown(Player& player, const HoubarKarta& card) {
    const CameraFit& stage = player.scene().camera().fit;
    const double across = 0.14 + 0.08 * static_cast<int>(card.card().id());
    const Point place{stage.stageWidth * across, stage.stageHeight * 0.95};
    // Let go while moving sideways, it would spin over its neighbours.
    player.hand().drag({player.reach(card), place - Point{0, 20}, place}, 0.1);
}

inline void openCardTable(Player& player) {
    player.tapWhenReady("ParezKarty");
    player.wait(2.1);
}

/// From the top of the heap down.
inline void spreadCards(Player& player) {
    const std::vector<Ref<DisplayObject>> heap = karta(player, "Los").parent()->children();
    for (auto card = heap.rbegin(); card != heap.rend(); ++card)
        putCardDown(player, *card->cast<HoubarKarta>());
}

inline void putCardIntoSlot(Player& player, std::string_view figure, int slot) {
    player.drag(karta(player, figure),
                player.hotspot(fmt::format("KrabkaSlot{}", slot)).bounds(nullptr).center(), 0.1);
}

/// Lays the cards into the box from the left and waits until they have finished.
inline void layCards(Player& player, const std::vector<std::string_view>& row) {
    for (int slot = 0; const std::string_view figure : row)
        putCardIntoSlot(player, figure, ++slot);
    player.waitUntil("the cards are at rest", [&] {
        return std::ranges::all_of(
            row, [&](std::string_view figure) { return karta(player, figure).card().touchable; });
    });
}

inline void playCards(Player& player, const std::vector<std::string_view>& row) {
    layCards(player, row);
    for (const std::string_view figure : row)
        putCardDown(player, karta(player, figure));
}

/// The row that brings the next meal a step nearer to the tent, from the pictures that the cards now show.
inline std::vector<std::string_view> nextRow() {
    using Rows = std::vector<std::vector<std::string_view>>;
    const auto& record = states().Houbar;
    const std::pair<int, Rows> meals[] = {
        {record.kartaVerzePrase, {{"Lucisnik", "Prase", "Ohen"}, {"Prase", "Ohen"}, {"Prase", "Stan"}}},
        {record.kartaVerzeLos,
         {{"Los", "Houba"}, {"Lucisnik", "Los", "Ohen"}, {"Los", "Ohen"}, {"Los", "Stan"}}},
        {record.kartaVerzeMamut, {{"Lovci", "Mamut", "Rybnik"}, {"Mamut", "Ohen"}, {"Mamut", "Stan"}}},
        {record.kartaVerzeRybar,
         {{"Rybar", "Houba"}, {"Rybar", "Rybnik"}, {"Rybar", "Ohen"}, {"Rybar", "Ohen"}, {"Rybar", "Stan"}}},
    };
    for (const auto& [version, rows] : meals)
        if (version >= 0)
            return rows.at(version);
    return {};
}

/// From wherever the game stands to the knife in the inventory.
inline void winKnife(Player& player) {
    constexpr int kMostRows = 20;
    openCardTable(player);
    if (!states().Houbar.ziskalKartu)
        spreadCards(player);
    for (int rows = 0; rows < kMostRows && !states().Houbar.ziskalKartu; ++rows) {
        const std::vector<std::string_view> row = nextRow();
        const bool lastMeal = row == std::vector<std::string_view>{"Rybar", "Stan"};
        lastMeal ? layCards(player, row) : playCards(player, row);
    }
    player.wait(2);
    putCardDown(player, karta(player, "Stan"));
    player.waitForItem(Items::kudla);
}

inline void leaveForFootbridge(Player& player) {
    player.tapWhenReady("P0");
    player.waitForExit("Mustek", "Houbar");
}

/// From the arrival over the footbridge to the fade back to it, with the knife.
inline void fetchKnife(Player& player) {
    player.walkTo(10);
    makeSpiritsDance(player);
    askForKnife(player);
    winKnife(player);
    leaveForFootbridge(player);
}

inline void returnKnife(Player& player) {
    player.walkTo(5);
    player.drop(Items::kudla, "ParezHoubar");
    player.waitUntil("the knife is on the stump", [] { return !states().Houbar.houbarNemaNuz; });
}

} // namespace q3::houbar
