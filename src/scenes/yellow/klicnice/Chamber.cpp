/*
 * Builds the key chamber's one layer and sorts its pictures into the normal and psycho lists that
 * the cross-fade works on. build() must run before other features ask for the layer, lights,
 * beetles or slots, since these exist only after it. Children are added bottom first, so the order
 * of the steps decides what covers what. The two holes are in neither list; ModeSwitch sets their
 * alpha itself.
 */
#include "scenes/yellow/klicnice/Chamber.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/klicnice/Layout.h"

namespace q3::klicnice {

namespace {

using Set = TwinFade::Set;

struct Part {
    std::string_view image;
    Point at;
    Set set;
};

constexpr Part kNormalBacks[] = {
    {"Klicnice/KlicniceNormal/KlicniceNormalBack", {311, 58}, Set::Normal},
    {"Klicnice/KlicniceNormal/KlicniceNormalBack2", {915, 0}, Set::Normal},
    {"Klicnice/KlicnicePsycho/KlicniceNormalSpotlight", {863, 0}, Set::Normal},
};
constexpr Part kPsychoBack{"Klicnice/KlicnicePsycho/KlicnicePsychoBack", {311, 0}, Set::Psycho};

struct Beetle {
    std::string_view clip;
    Point at;
};

/// The first and second beetle asleep, then their psycho twins.
constexpr Beetle kBeetles[] = {
    {"Bug1Sleep", {529, 608}},
    {"Bug2Sleep", {1187, 742}},
    {"Bug1PsychoNormal", {480, 525}},
    {"Bug2PsychoNormal", {1183, 765}},
};

struct Light {
    int number;
    Point at;
};

/// Bottom first.
constexpr Light kLights[] = {
    {3, {781, 561}},   {4, {560, 255}},   {5, {830, 657}},   {6, {670, 305}},   {7, {846, 1015}},
    {8, {874, 68}},    {9, {668, 196}},   {10, {1176, 206}}, {11, {846, 234}},  {12, {792, 360}},
    {13, {892, 371}},  {14, {861, 565}},  {15, {948, 809}},  {16, {1040, 371}}, {17, {1016, 585}},
    {18, {1082, 368}}, {19, {1125, 254}}, {20, {1245, 437}}, {21, {1182, 579}}, {22, {1312, 621}},
    {23, {1285, 276}}, {24, {1380, 391}}, {25, {1054, 703}}, {26, {1120, 652}}, {27, {1065, 943}},
    {28, {1306, 935}}, {30, {665, 878}},  {32, {562, 728}},  {31, {623, 793}},  {33, {731, 729}},
    {34, {640, 561}},  {29, {1013, 0}},
};

constexpr Point kDust{1007, 133};
constexpr Point kCoverEntrance{947, 0};
// Disabled until Rope::hangAtBottom enables it, so the exit can't be tapped while the gnome is
// still coming down.
constexpr Hotspot kExitHotspot{kExit, {918, 0, 188, 346}, Cursor::Up, Disabled};

} // namespace

Chamber::Chamber(ScriptedScene& scene) : Feature(scene) {}

Container& Chamber::build() {
    mLayer = make<Container>();
    Container& layer = *mLayer;
    for (const Part& part : kNormalBacks)
        mFade.members(part.set).push_back(addImage(layer, part.image, {part.at}));
    // The plain hole goes in before the psycho background, so that background covers it while
    // opaque and uncovers it as it fades out.
    mNormalHole = layer.emplaceChild<ClipSlot>();
    mPsychoBackground = addImage(layer, kPsychoBack.image, {kPsychoBack.at});
    mFade.members(Set::Psycho).push_back(mPsychoBackground);
    mPsychoHole = layer.emplaceChild<ClipSlot>();
    addLights();
    addBeetles();
    mRope = layer.emplaceChild<ClipSlot>();
    addMovie(layer, "Prach", kDust);
    // Added after the rope slot, so the cover lies in front of the clips that hang there.
    addImage(layer, "Klicnice/KlicnicePsycho/KlicniceCoverEntrance", {kCoverEntrance});
    scene().addLayer(mLayer);
    scene().addHotspot(layer, kExitHotspot);
    return layer;
}

// which counts from 1 and must be 1 or 2. The psycho twins follow the normal pair in the array:
// psycho beetle 2 is at 2 + 2 - 1 = 3.
TimelineMovie& Chamber::beetle(Set set, int which) const {
    return *mBeetles[static_cast<std::size_t>((set == Set::Psycho ? 2 : 0) + which - 1)];
}

/// Dark at first, whatever the mode: only the flicker lights them.
void Chamber::addLights() {
    // The fade gets the holder as one member and the flicker gets the single images, so the two
    // work on different objects.
    const auto holder = mLayer->emplaceChild<Container>();
    std::vector<Ref<DisplayObject>> lights;
    for (const Light& light : kLights)
        lights.push_back(
            addImage(*holder, fmt::format("Klicnice/KlicnicePsycho/Svetlo{}", light.number), {light.at}));
    mFade.members(Set::Psycho).insert(mFade.members(Set::Psycho).begin(), holder);
    mLights.emplace(scope(), std::move(lights));
    mLights->darken();
}

/// Touchable, so that the antennae's hotspots inside them take touches.
void Chamber::addBeetles() {
    for (std::size_t i = 0; i < std::size(kBeetles); ++i) {
        const Beetle& beetle = kBeetles[i];
        const auto clip = assets().getMovie(beetle.clip, Touchable::Yes);
        clip->setName(beetle.clip);
        clip->setPosition(beetle.at);
        mLayer->addChild(clip);
        mBeetles[i] = clip;
        // Follows the order of kBeetles: indices 0 and 1 are the normal pair, 2 and 3 the psycho
        // twins.
        mFade.members(i < 2 ? Set::Normal : Set::Psycho).push_back(clip);
    }
}

} // namespace q3::klicnice
