/*
 * Stacks the crater's pictures, clips and smoke into the ten layers and slots the gnome between
 * them. What covers what depends on the order of adding, so buildBack(), buildHill() and
 * buildFront() must run once each in that order, with the caller adding hotspots in between. Along
 * the way mark() remembers the object just in front of each of the gnome's depths, and
 * putGnomeAt() later looks it up. The saved vybuch and odstrelen decide how the crater itself is
 * drawn.
 */
#include "scenes/spout/krater/surface/Surface.h"

#include "assets/timeline/TimelineMovie.h"
#include "effects/Textures.h"
#include "effects/emitters/Smoke5.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <algorithm>

namespace q3::krater {

namespace {

constexpr std::string_view kBack = "Krater/KraterBack/";
constexpr std::string_view kFront = "Krater/KraterFront/";
constexpr std::string_view kHaze = "Univerzal/Gui/Smoke330";

constexpr Picture kLayer3c[] = {{"Plan3C", {{1334, 506}}}, {"Plan3CKrytka", {{1438, 512}}}};
constexpr Point kVents3b[] = {{1756, 495}};
constexpr Point kVents3a[] = {{1322, 502}};
constexpr Point kVents1b[] = {{450, 980}, {488, 1013}};
constexpr Point kCraterSmoke[] = {{240, 965}, {340, 965}, {504, 918}, {756, 848}, {900, 700}};
constexpr Point kHillSmoke[] = {{1155, 750}, {1538, 692}, {1842, 809}, {1193, 847}, {1411, 809}};
constexpr Billow kFarBillow{.lowScale = 0.3};
constexpr Billow kNearBillow{.lowScale = 0.6};
constexpr Billow kCraterBillow{.lowScale = 1, .highScale = 5};
constexpr Billow kHillBillow{.lowScale = 0.4};
constexpr int kFarParticles = 15;
constexpr int kNearParticles = 30;
constexpr int kCraterParticles = 60;

constexpr Picture kTower[] = {
    {"Vez", {{1755, 307}}},
    {"LanoB", {{1855.35, 435.25}, 0.5, 1.1868273534655613}},
    {"LanoA", {{1546.85, 617.75}, 0.5, -0.6802152845642239}},
    {"OparKukan", {{1577, 443}, 2, 0, 0.72}},
};
constexpr Placement kFlag{{1821, 311}, 0.5};
constexpr Placement kCraterClip{{-140, 51}};

constexpr Picture kBeforeHolder[] = {{"KrytkaVelkejKrater1", {{1063, 531}}}};
// The order is the drawing order, and the first entry is also the anchor for Depth::BeforeVessel,
// so moving another picture to the top changes what covers the gnome there.
constexpr Picture kBehindHill[] = {{"Krater8", {{1666, 706}}},
                                   {"Krater7", {{1406, 654}}},
                                   {"KraterKrytka7", {{1407, 658}}},
                                   {"Krater3", {{1402, 671}}}};
constexpr Picture kAfterHill[] = {{"KraterKrytka1", {{1380, 801}}},
                                  {"Krater5", {{1143, 830}}},
                                  {"KraterKrytka5", {{1165, 835}}},
                                  {"Krater6", {{635, 871}}},
                                  {"KraterKrytka6", {{948, 885}}}};
constexpr Picture kDragonHead{"Krater/KraterBack/DrakHlavaC", {{867, 714}}};
constexpr HeadSpot kHeadSpot{Head::C, 4};

constexpr Picture kLayer1c[] = {{"Plan1Opar", {{115, 818}}}, {"Plan1C", {{353, 891}}}};
constexpr Picture kLayer1[] = {{"Plan1A", {{804, 936}}}, {"Plan1AKrytka", {{1611, 951}}}};

Ref<Smoke5> addSmoke(Container& layer, int particles, std::span<const Point> vents, const Billow& billow) {
    return layer.emplaceChild<Smoke5>(particles, effectTexture(kHaze), vents, billow);
}

TimelineMovie& addClip(Container& layer, std::string_view name, const Placement& placement) {
    TimelineMovie& clip = addMovie(layer, name);
    placement.applyTo(clip);
    return clip;
}

} // namespace

// The struct holds references, so this copy still points at the caller's layers, which must
// outlive the feature.
Surface::Surface(ScriptedScene& scene, const SurfaceLayers& layers) : Feature(scene), mLayers(layers) {}

void Surface::buildBack(const Ref<DisplayObject>& vesselHolder) {
    addFarLayers();
    Container& middle = mLayers.middle;
    addImage(middle, "Krater/KraterBack/KraterZadek", {{56, 857}, 1, -0.3490637198699939});
    addCraterState();
    // The marked object is the one that covers him: at BehindRim he stands over the crater and
    // under Plan2A, at BeforeRim over Plan2A and under KrytkaVelkejKrater2.
    mark(Depth::BehindRim, add("Plan2A", {{0, 489}}));
    // The second blast has an extra clip, added after Plan2A so that it shows in front of the rim,
    // at the same placement as the crater's own clip.
    if (states().Krater.vybuch == 2)
        addClip(middle, "ExplozeFore", kCraterClip);
    mark(Depth::BeforeRim, add("KrytkaVelkejKrater2", {{62, 883}}));
    addImages(middle, kFront, kBeforeHolder);
    middle.addChild(vesselHolder);
    mark(Depth::BehindVessel, vesselHolder);
    // Added apart from the rest of its table because its reference is needed as an anchor;
    // subspan(1) then adds the other three.
    mark(Depth::BeforeVessel, add(kBehindHill[0].image, kBehindHill[0].placement));
    addImages(middle, kFront, std::span(kBehindHill).subspan(1));
}

// Each call of placeCrab must put its crab on top at that very moment, or the rocks added next
// would not cover it. Indices start at zero, so the first one placed is Krab2, which also serves
// as the anchor for BehindHill.
void Surface::buildHill(const std::function<Ref<DisplayObject>(int crab)>& placeCrab) {
    mark(Depth::BehindHill, placeCrab(1));
    add("KraterKrytka3", {{1483, 681}});
    add("Krater4", {{1545, 798}});
    placeCrab(2);
    add("KraterKrytka2", {{1121, 745}});
    mark(Depth::BehindFrontRock, add("Krater1", {{1259, 793}}));
    placeCrab(0);
}

void Surface::buildFront() {
    Container& middle = mLayers.middle;
    addImages(middle, kFront, kAfterHill);
    addDragonHead(kHeadSpot, middle, kDragonHead);
    addImage(middle, "Krater/KraterFront/StinCoVseKryje", {{52, 536}, 2});
    // Added last in the middle layer, so the smoke drifts over the rocks, the dragon head and
    // whatever hotspots and crabs came before.
    addSmoke(middle, kCraterParticles, kHillSmoke, kHillBillow);
    addFrontLayers();
}

void Surface::addFarLayers() {
    addImage(mLayers.back, "Krater/KraterBack/Plan4", {{1388, 489}});
    addImages(mLayers.far3c, kBack, kLayer3c);
    addImage(mLayers.far3b, "Krater/KraterBack/Plan3B", {{1610, 484}});
    // The smoke goes between a layer's main picture and its Krytka picture, so the latter hides
    // the foot of the smoke. The same order is kept in far3a and near1b.
    addSmoke(mLayers.far3b, kFarParticles, kVents3b, kFarBillow);
    addImage(mLayers.far3b, "Krater/KraterBack/Plan3BKrytka", {{1711, 489}});
    addImage(mLayers.far3a, "Krater/KraterBack/Plan3A", {{1130, 487}});
    addSmoke(mLayers.far3a, kFarParticles, kVents3a, kFarBillow);
    addImage(mLayers.far3a, "Krater/KraterBack/Plan3AKrytka", {{1267, 497}});
    addImage(mLayers.far3a, "Krater/KraterBack/Opar", {{1151, 490}, 2, 0, 0.63});
    addImage(mLayers.mid2b, "Krater/KraterBack/Plan2B", {{1712, 528}});
    addClip(mLayers.tower, "Praporek", kFlag);
    addImages(mLayers.tower, kBack, kTower);
}

/// Intact with the moon inside, blowing up, or open and smoking.
void Surface::addCraterState() {
    // With vybuch 0 and odstrelen set, smoke alone is drawn. With both unset, Exploze1 is held at
    // frame 1 as the intact crater, which is why the number is raised to at least 1. A vybuch of 2
    // leaves Exploze2 playing, whatever odstrelen says.
    const StatesKrater& record = states().Krater;
    if (record.vybuch == 0 && record.odstrelen) {
        addSmoke(mLayers.middle, kCraterParticles, kCraterSmoke, kCraterBillow);
        return;
    }
    const int strength = record.vybuch;
    TimelineMovie& crater =
        addClip(mLayers.middle, fmt::format("Exploze{}", std::max(strength, 1)), kCraterClip);
    if (strength == 0)
        crater.gotoAndStop(1);
}

void Surface::addFrontLayers() {
    addImages(mLayers.near1c, kFront, kLayer1c);
    addImage(mLayers.near1b, "Krater/KraterFront/Plan1B", {{288, 929}});
    addSmoke(mLayers.near1b, kNearParticles, kVents1b, kNearBillow);
    addImage(mLayers.near1b, "Krater/KraterFront/Plan1BKrytka", {{376, 950}});
    addImages(mLayers.front, kFront, kLayer1);
}

// Takes names from the front folder alone; pictures from the back folder need their full path. The
// returned reference is what mark() stores.
Ref<DisplayObject> Surface::add(std::string_view image, const Placement& placement) {
    return addImage(mLayers.middle, fmt::format("{}{}", kFront, image), placement);
}

void Surface::putGnomeAt(Depth depth) {
    mDepth = depth;
    const Ref<DisplayObject>& anchor = mAnchors.at(static_cast<int>(depth));
    // Depth::Back is never marked, so he goes to index 0, beneath everything in the middle layer.
    // A depth whose build step has not run yet would end up there too.
    if (anchor)
        insertBelow(*anchor, Ref<DisplayObject>(&gnome()));
    else
        mLayers.middle.addChildAt(Ref<DisplayObject>(&gnome()), 0);
}

} // namespace q3::krater
