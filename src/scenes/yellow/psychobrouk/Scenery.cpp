/*
 * Builds the trunk's pictures and sorts them into a plain set and a trance set, which one TwinFade
 * can then fade against each other. The build and add methods append to the layers they are given,
 * so the order of the calls decides what covers what. Some pieces stay out of the plain set and
 * are handed out through accessors or simply left under their twins. Other features put their own
 * pictures into the same two sets. Apart from the fades, a frame task keeps the mist moving.
 */
#include "scenes/yellow/psychobrouk/Scenery.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::psychobrouk {

namespace {

constexpr std::string_view kBack = "Psychobrouk/PsychobroukPozadi/";
constexpr std::string_view kMiddle = "Psychobrouk/PsychobroukStred/";
constexpr std::string_view kCloud = "Psychobrouk/PsychobroukStred2/";
constexpr std::string_view kFront = "Psychobrouk/PsychobroukPopredi/";

// A picture's name without its folder, which key() puts in front, and its place in the layer.
struct Placed {
    std::string_view name;
    Point at;
};

/// Glowing spots of the trunk's wall that only the trance shows.
constexpr Placed kTranceBack[] = {
    {"47", {598, 284}}, {"48", {683, 353}}, {"49", {709, 433}}, {"50", {1716, 212}}};

constexpr Placed kShadows[] = {
    {"KrytkaKmenStin", {876, 478}},        {"KrytkaVchod1Stin", {359, 861}},
    {"KrytkaVchod2Stin", {1028, 807}},     {"KrytkaVchod8Stin", {1104.55, 122.5}},
    {"KrytkaVchod7Stin", {1708.8, 478}},   {"KrytkaVchod6Stin", {1288, 441}},
    {"KrytkaVchod5Stin", {292.55, 352.5}}, {"KrytkaVchod4Stin", {1752.8, 761.2}},
    {"StinSloupekMobil", {1511, 669}},
};

constexpr Placed kPlainCovers[] = {
    {"KrytkaKmen", {832, 449}},     {"KrytkaVchod8", {961, 98}},   {"KrytkaVchod7", {1723, 472}},
    {"KrytkaVychod6", {1220, 434}}, {"KrytkaVychod5", {224, 253}}, {"KrytkaVchod4", {1750, 674}},
    {"KrytkaVchod2", {1056, 807}},  {"KrytkaVchod1", {356, 789}},
};

// A twin has its own place, which need not be that of the plain cover: KrytkaVchod8 lies at y 98,
// its twin at y 81.
constexpr Placed kTranceCovers[] = {
    {"PsychoKrytkaVchod2", {1056, 807}}, {"PsychoKrytkaVchod1", {356, 789}},
    {"PsychoKrytkaKmen", {832, 449}},    {"PsychoKrytkaVchod8", {961, 81}},
    {"PsychoKrytkaVchod7", {1723, 472}}, {"PsychoKrytkaVchod6", {1220, 434}},
    {"PsychoKrytkaVchod5", {224, 253}},  {"PsychoKrytkaVchod4", {1750, 674}},
};

constexpr Placed kFrontPlain[] = {{"F1", {-150, 0}},  {"F2", {-60, 398}},  {"F3", {-60, 680}},
                                  {"F4", {500, 958}}, {"F5", {972, 1058}}, {"F6", {1124, 965}},
                                  {"F7", {1752, 854}}};
constexpr Placed kFrontTrance[] = {
    {"PsychoF1", {-150, 0}},   {"PsychoF2", {-60, 398}},  {"PsychoF3", {-60, 680}}, {"PsychoF4", {494, 958}},
    {"PsychoF5", {972, 1056}}, {"PsychoF6", {1116, 965}}, {"PsychoF7", {1721, 854}}};

struct MistRow {
    Point at;
    double alpha;
    /// Units a second.
    double drift;
};

// buildMist fills one entry of mMist for each row, and that array holds four, so a further row
// needs a larger array as well as its own numbered pair of pictures.
constexpr MistRow kMistRows[] = {
    {{574, 62}, 0.48, 50}, {{64, 58}, 0.55, 60}, {{226, 172}, 0.38, 30}, {{536, 218}, 0.5, 20}};
constexpr double kMistScale = 2;

std::string key(std::string_view prefix, std::string_view name) {
    return fmt::format("{}{}", prefix, name);
}

} // namespace

Scenery::Scenery(ScriptedScene& scene) : Feature(scene) {
    // The glow must not catch touches meant for what lies beneath it.
    onPlaced("ZareZadek", [](DisplayObject& glow) { glow.setTouchable(false); });
    // A cap (cepicka) and a little door (dvirka), each a plain picture and its twin.
    onPlaced({"Cepicka", "Dvirka"}, [this](Container& pair) {
        // The order of the children matters: the plain picture is child 0 and its twin child 1.
        // The one that does not fit the current mode starts transparent, so a scene resumed in the
        // trance hides child 0.
        normal().push_back(pair.childAt(0));
        trance().push_back(pair.childAt(1));
        pair.childAt(states().Psychobrouk.isPsychoMode ? 0 : 1)->setAlpha(0);
    });
    onFrame([this](double seconds) { drift(seconds); });
    // The sets also hold pictures that other features added, and these references are let go here
    // too.
    onDispose([this] {
        normal().clear();
        trance().clear();
    });
}

Scenery::~Scenery() = default;

// One picture can speak for the set because the trance pictures fade together. The answer is true
// from the first visible step of the fade, and false while nothing has been built.
bool Scenery::tranceShows() {
    return !trance().empty() && trance().front()->alpha() > 0;
}

void Scenery::buildBackground(Container& layer) {
    addNormal(layer, key(kBack, "Plan3"), {0, 23});
    addTrance(layer, key(kBack, "PsychoPlan3"), {0, 23});
    for (const auto& [name, at] : kTranceBack)
        addTrance(layer, key(kBack, name), at);
}

// Works on visibility and leaves alpha alone. Only members of the plain set are hidden; the
// shadows, the plain covers, the cook's entrance and the post are not among them.
void Scenery::hideNormal() {
    for (const auto& object : normal())
        object->setVisible(false);
}

void Scenery::addStage(Container& layer) {
    // Kept for middle(), which must not be dereferenced before this call; Trance puts its ripples
    // into this layer.
    mMiddle = layer;
    addNormal(layer, "Psychobrouk/PsychobroukStredBg/Stage", {0, 56});
    addTrance(layer, "Psychobrouk/PsychobroukStredBg/StagePsycho", {0, 57});
    addNormal(layer, key(kMiddle, "StageTop"), {516, 14});
    addTrance(layer, key(kMiddle, "StagePsychoTop"), {516, 15});
}

void Scenery::addCookEntrance(Container& layer) {
    // The plain entrance is kept as a handle of its own instead of joining the plain set, so
    // neither the fade nor hideNormal touches it.
    mCookEntrance = addImage(layer, key(kMiddle, "KrytkaVchod3"), {{1468, 768}});
    addTrance(layer, key(kMiddle, "PsychoKrytkaVchod3"), {1468, 768});
}

void Scenery::addCovers(Container& layer) {
    // Three containers, added in this order, put the trance covers over the plain ones and those
    // over the shadows. The first two can be handled as wholes through their accessors.
    mShadows = layer.emplaceChild<Container>();
    for (const auto& [name, at] : kShadows)
        addImage(*mShadows, key(kMiddle, name), {at});
    mPlainCovers = layer.emplaceChild<Container>();
    for (const auto& [name, at] : kPlainCovers)
        addImage(*mPlainCovers, key(kMiddle, name), {at});
    const auto tranceCovers = layer.emplaceChild<Container>();
    for (const auto& [name, at] : kTranceCovers)
        addTrance(*tranceCovers, key(kMiddle, name), at);
}

void Scenery::addChimney(Container& layer) {
    addNormal(layer, key(kMiddle, "Komin"), {1464, 447});
    addTrance(layer, key(kMiddle, "PsychoKomin"), {1464, 447});
}

void Scenery::addPost(Container& layer) {
    // The plain post is in neither set: its twin fades in over it while it stays.
    addImage(layer, key(kMiddle, "Sloup"), {{1608, 772}});
    addTrance(layer, key(kMiddle, "PsychoSloup"), {1608, 772});
}

void Scenery::buildMist(Container& layer) {
    for (int index = 0; const auto& [at, alpha, drift] : kMistRows) {
        const auto sprite = layer.emplaceChild<Container>();
        // The row's alpha sits on the parent, which leaves the pictures' own alpha free for the
        // twin fade. In the first row a twin faded to 0.5 shows at 0.48 * 0.5 = 0.24.
        Placement{at, kMistScale, 0, alpha}.applyTo(*sprite);
        const int number = index + 1;
        addNormal(*sprite, key(kCloud, fmt::format("Mrak{}", number)), {});
        addTrance(*sprite, key(kCloud, fmt::format("PsychoMrak{}", number)), {});
        mMist[index++] = {sprite, drift};
    }
}

void Scenery::buildForeground(Container& layer) {
    for (const auto& [name, at] : kFrontPlain)
        addNormal(layer, key(kFront, name), at);
    for (const auto& [name, at] : kFrontTrance)
        addTrance(layer, key(kFront, name), at);
}

Ref<DisplayObject> Scenery::addNormal(Container& layer, std::string_view key, Point at) {
    auto image = addImage(layer, key, {at});
    normal().push_back(image);
    return image;
}

Ref<DisplayObject> Scenery::addTrance(Container& layer, std::string_view key, Point at) {
    auto image = addImage(layer, key, {at});
    trance().push_back(image);
    return image;
}

/// A cloud that has drifted off the right edge comes back just beyond the left one.
void Scenery::drift(double seconds) {
    for (const auto& [sprite, speed] : mMist) {
        // The frame task starts in the constructor, so the entries are empty until buildMist has
        // run.
        if (!sprite)
            continue;
        // Scaling by the frame's time keeps the speed even at any frame rate: 50 units a second
        // over 0.02 seconds is 1 unit.
        sprite->setX(sprite->x() + speed * seconds);
        if (sprite->x() > kGameWidth)
            sprite->setX(-sprite->width());
    }
}

} // namespace q3::psychobrouk
