/*
 * Builds the stacked pictures of one achievement and adds them to a container. The name picks its
 * own picture directly and its ring through a fixed table.
 */
#include "game/gui/achievements/AchievementPictures.h"

#include "assets/Assets.h"
#include "engine/core/Error.h"
#include "state/AchievementNames.h"

#include <algorithm>

namespace q3 {

namespace {

// The assertion below the table ties its rows to kAchievementNames in number and order, so a new
// name needs a row at the same place.
struct RingChoice {
    std::string_view achievement;
    int ring;
};

/// Which of the eleven ring pictures (prstence) goes round each achievement.
// clang-format off
constexpr RingChoice kPrstence[] = {
    {"Kvitky", 4},   {"Pejsek", 6},         {"Kudla", 3},        {"Kamzik", 2},        {"Xicht", 9},
    {"Houby", 1},    {"Zelvak", 10},        {"Cervotoc", 0},     {"Rybka", 7},         {"Netopyrek", 5},
    {"Jing", 1},     {"Cikady", 5},         {"Termit", 0},       {"Kour", 1},          {"ZpivajiciHouba", 2},
    {"Strom", 6},    {"MluviciPapouch", 4}, {"SpiciPapouch", 3}, {"KrabiPyramida", 7}, {"Poustevnik", 8},
    {"Stonozka", 0}, {"Sputnik2", 10},      {"Netopyrci", 9},    {"Dusici", 2},        {"Prstenec", 5},
    {"Sova", 4},     {"Truhlice", 3},       {"Fletny", 2},       {"Destilat", 1},      {"Myska", 0},
};
// clang-format on
static_assert(std::ranges::equal(kPrstence, kAchievementNames, {}, &RingChoice::achievement));

// "Kudla" gives 3, for example, and so the picture suffix "Prstenec3".
int ringOf(std::string_view name) {
    const auto* found = std::ranges::find(kPrstence, name, &RingChoice::achievement);
    if (found == std::end(kPrstence))
        fail("No achievement is named {}", name);
    return found->ring;
}

// The centred pivot makes later scaling and turning go round the picture's middle. Touch starts
// off; a user of the pictures turns it on where needed.
Ref<Image> addCentered(Container& holder, std::string_view suffix) {
    Ref<Image> picture = assets().getImage(fmt::format("Univerzal/Gui/Ach{}", suffix));
    picture->centerPivot();
    picture->setTouchable(false);
    holder.addChild(picture);
    return picture;
}

} // namespace

// Members are initialised in the order of their declaration, and each is added on top, so
// reordering the fields in the header would restack the pictures.
AchievementPictures::AchievementPictures(Container& holder, std::string_view name)
    : imgStin(addCentered(holder, "Stin")),
      imgPrstenec(addCentered(holder, fmt::format("Prstenec{}", ringOf(name)))),
      imgObrazek(addCentered(holder, name)) {
    imgStin->setAlpha(kShadowAlpha);
}

} // namespace q3
