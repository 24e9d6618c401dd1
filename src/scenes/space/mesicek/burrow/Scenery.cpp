/*
 * Builds the burrow's layer with both looks lying over each other and changes between them by
 * alpha. The build methods sort most pictures into mNormalLook and mTranceLook, which
 * setNormalLook() and setTranceLook() then fade as groups. build() has to come before the other
 * public methods, since it sets the objects they use. After it, an entry calls for showSleep() or
 * showTrance(), and fadeIntoTrance() leads from the first state to the second.
 */
#include "scenes/space/mesicek/burrow/Scenery.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/burrow/Eyes.h"

namespace q3::mesicek {

namespace {

// The frames of both beetle clips.
constexpr int kAbsent = 1;
constexpr int kPresent = 2;
// The children of a critter.
constexpr int kNormalPicture = 0;
constexpr int kTrancePicture = 1;

constexpr Point kRoots[] = {{541, 389}, {847, 393}, {982, 412}, {1174, 540},
                            {1295, 79}, {753, 722}, {544, 663}};
// The second and fourth roots lie one pixel off their normal twins, so the two looks can't share a
// table.
constexpr Point kTranceRoots[] = {{541, 389}, {847, 392}, {982, 412}, {1174, 541},
                                  {1295, 79}, {753, 722}, {544, 663}};

Ref<Image> addBack(Container& layer, std::string_view name, Point position) {
    return addImage(layer, fmt::format("Mesicek/MesicekNoraPozadi/{}", name), {position});
}

Ref<Image> addFront(Container& layer, std::string_view name, Point position = {}) {
    return addImage(layer, fmt::format("Mesicek/MesicekNoraPopredi/{}", name), {position});
}

} // namespace

Scenery::Scenery(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    onPlaced({"Broucek1", "Broucek2", "Broucek3", "Bludicka1", "Bludicka2", "Bludicka3"},
             [this](Container& critter) {
                 // Hidden here as well as in setTranceLook(), which reaches just the critters
                 // already in the map.
                 critter.childAt(kTrancePicture)->setAlpha(0);
                 // Keyed by name, so a critter placed again replaces its old entry instead of
                 // adding a second one.
                 mCritters[critter.name()] = critter;
             });
}

Scenery::~Scenery() = default;

void Scenery::build() {
    // The order of these calls is the drawing order: the beetle lies over the darkness, the fog
    // and the roots over the beetle. setTranceLook() has to come last, as it uses the beetle, the
    // darkness and the chimney light.
    buildBackground();
    buildBeetle();
    buildForeground();
    setTranceLook(0);
}

void Scenery::buildBackground() {
    mNormalLook.push_back(addBack(mLayer, "Pozadi", {555, 158}));
    mTranceLook.push_back(addBack(mLayer, "PsychoPozadi", {557, 162}));
    mGlow = addBack(mLayer, "PsychoPozadiZarici", {552, 396});
    // The glow stays out of mTranceLook because pulseGlow() animates its alpha, and a look fade
    // would overwrite that.
    mGlow->setAlpha(0);
    mSkull = addStillMovie("PsychOtviraniLebky", {682, 645});
    mLights = addStillMovie("PulzujiciSvetylka", {1020.5, 642.5});
    mVeins = addStillMovie("PulzujiciZilky", {929.5, 617.5});
    mTranceLook.insert(mTranceLook.end(), {mSkull, mLights, mVeins});
    mChimneyLight = addFront(mLayer, "SvetloKominADD", {1306, 165.2});
    mChimneyLight->setBlendMode(BlendMode::Add);
    mSwarm = scene().addAnimation(mLayer, "MiniBrouci", {856, 615}).cast<TimelineObject>();
    mDarkness = addFront(mLayer, "TmaMULTIPLY", {557, 327});
    mDarkness->setBlendMode(BlendMode::Multiply);
}

void Scenery::buildBeetle() {
    mBeetle = addStillMovie("Brouk", {842, 422});
    mTranceBeetle = addStillMovie("PsychoBrouk", {823, 400});
    mTranceLook.push_back(mTranceBeetle);
    // The pupils of both looks share one container, so they move and blink together, whichever is
    // visible.
    Container& pupils = feature<Eyes>().build(mLayer);
    mNormalLook.push_back(addFront(pupils, "Zornicky"));
    mTranceLook.push_back(addFront(pupils, "PsychoZornicky"));
}

void Scenery::buildForeground() {
    mFog = addFront(mLayer, "Mlha", {650, 165});
    for (int number = 1; const Point position : kRoots)
        mNormalLook.push_back(addFront(mLayer, fmt::format("Koreny{}", number++), position));
    for (int number = 1; const Point position : kTranceRoots)
        mTranceLook.push_back(addFront(mLayer, fmt::format("PsychoKoreny{}", number++), position));
}

Ref<TimelineMovie> Scenery::addStillMovie(std::string_view name, Point position) {
    auto movie = scene().addAnimation(mLayer, name, position).cast<TimelineMovie>();
    movie->stop();
    return movie;
}

void Scenery::putIntoDarkness(const Ref<DisplayObject>& object) const {
    // Below the multiplied picture, so that the darkness shades the object too. In the full trance
    // the darkness has alpha 0 and shades nothing.
    insertBelow(*mDarkness, object);
}

void Scenery::putIntoChimney(const Ref<DisplayObject>& object) const {
    // The chimney light lies below the swarm and the darkness, so an object put here is both lit
    // and shaded.
    insertBelow(*mChimneyLight, object);
}

void Scenery::showSleep() {
    // The looks need no change here, as build() leaves the normal one on.
    mBeetle->gotoAndStop(kPresent);
    mSwarm->playAll();
    pulseFog();
}

void Scenery::showTrance() {
    mTranceBeetle->gotoAndStop(kPresent);
    mSwarm->playAll();
    mLights->playAll();
    mVeins->playAll();
    // Sets at once what fadeIntoTrance() reaches in steps. The normal beetle needs no kAbsent
    // frame, as this call gives it alpha 0.
    setTranceLook(1);
    setNormalLook(0);
    pulseGlow();
    pulseFog();
}

// Works in two stages, so that the trance already covers the normal look when that starts to go:
// 4.5 seconds of fading in, then 1.5 of fading out. onTranceShown() runs between the two, not
// after all 6 seconds.
void Scenery::fadeIntoTrance(std::function<void()> onTranceShown) {
    mVeins->play();
    mLights->play();
    mTranceBeetle->gotoAndStop(kPresent);
    const auto fadeNormalOut = [this, onTranceShown = std::move(onTranceShown)] {
        mLookFade = animate(1.5)
                        .value(1, 0, [this](double strength) { setNormalLook(strength); })
                        .ease(Ease::Out)
                        .then([this] { mBeetle->gotoAndStop(kAbsent); });
        pulseGlow();
        onTranceShown();
    };
    mLookFade.replace(animate(4.5)
                          .value(0, 1, [this](double strength) { setTranceLook(strength); })
                          .ease(Ease::InOut)
                          .then(fadeNormalOut));
}

void Scenery::setTranceLook(double strength) {
    for (const auto& object : mTranceLook)
        object->setAlpha(strength);
    for (const auto& [name, critter] : mCritters)
        critter->childAt(kTrancePicture)->setAlpha(strength);
    // The darkness and the normal beetle wane as the trance grows, not with the normal look, so
    // they are gone before the second stage. At strength 0.5 both have alpha 0.5, and the chimney
    // light 0.25 + 0.15 = 0.4.
    mDarkness->setAlpha(1 - strength);
    mBeetle->setAlpha(1 - strength);
    mChimneyLight->setAlpha(0.25 + 0.3 * strength);
}

void Scenery::setNormalLook(double strength) {
    for (const auto& object : mNormalLook)
        object->setAlpha(strength);
    for (const auto& [name, critter] : mCritters)
        critter->childAt(kNormalPicture)->setAlpha(strength);
}

// Each pulse starts from its far end, or every visit would leave it a smaller swing.

void Scenery::pulseGlow() {
    mGlow->setAlpha(0);
    animate(*mGlow, 4).alpha(1).ease(Ease::InOut).repeat(Tween::kForever).reverse();
}

void Scenery::pulseFog() {
    mFog->setAlpha(1);
    animate(*mFog, 3).alpha(0).repeat(Tween::kForever).reverse();
}

} // namespace q3::mesicek
