/*
 * Takes the scene from its plain look into the trance, or puts it there at once for a saved game.
 * changeMode starts the fades of pictures, gnome and sound, and onRemoveNormalComplete finishes
 * the work when the twins have changed over. resume reaches much the same look without the fades.
 * The lights must be built first, because each of these paths uses them or their flicker.
 */
#include "scenes/yellow/psychobrouk/Trance.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/TwinFade.h"
#include "scenes/yellow/psychobrouk/Antennae.h"
#include "scenes/yellow/psychobrouk/Beetle.h"
#include "scenes/yellow/psychobrouk/Chimney.h"
#include "scenes/yellow/psychobrouk/Finale.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "scenes/yellow/psychobrouk/Walkways.h"
#include "state/States.h"

#include <fmt/format.h>

#include <cmath>

namespace q3::psychobrouk {

namespace {

using Set = yellow::TwinFade::Set;

struct Light {
    int number;
    Point at;
};

// The lights, by the layer that flickers them together: yellow, then blue 1 to 5.
constexpr Light kYellow[] = {{2, {1090, 312}},  {3, {430, 312}},   {4, {71, 465}},    {5, {120, 697}},
                             {6, {214, 630}},   {7, {265, 821}},   {8, {1216, 928}},  {9, {1339, 715}},
                             {10, {1545, 761}}, {11, {371, 692}},  {12, {768, 675}},  {13, {874, 681}},
                             {14, {1053, 549}}, {15, {1095, 620}}, {16, {596, 769}},  {17, {1008, 628}},
                             {18, {763, 862}},  {19, {832, 768}},  {20, {1686, 712}}, {21, {1733, 468}},
                             {22, {1597, 323}}};
constexpr Light kBlue1[] = {{31, {340, 751}}, {32, {437, 803}}, {33, {180, 605}}};
constexpr Light kBlue2[] = {{36, {860, 808}},  {28, {855, 186}}, {29, {1074, 361}}, {37, {979, 823}},
                            {38, {1144, 804}}, {39, {941, 623}}, {40, {1200, 679}}};
constexpr Light kBlue3[] = {
    {44, {1617, 721}}, {45, {1718, 632}}, {43, {1428, 650}}, {42, {1264, 605}}, {41, {1135, 588}}};
constexpr Light kBlue4[] = {{34, {804, 577}}, {30, {1739, 385}}, {46, {1837, 828}}};
constexpr Light kBlue5[] = {{25, {218, 290}}, {23, {605, 84}},  {24, {459, 257}},
                            {27, {342, 485}}, {26, {339, 337}}, {35, {723, 653}}};
// The order counts: buildLights and showAsleep pick out the yellow layer as the first, and
// buildLights returns the last.
constexpr std::span<const Light> kLightLayers[] = {kYellow, kBlue1, kBlue2, kBlue3, kBlue4, kBlue5};

constexpr double kFadeInSeconds = 3.5;
constexpr double kFadeOutSeconds = 1;
constexpr double kWowMs = 3000;
constexpr double kMusicOutSeconds = 1.5;
constexpr double kAtmosphereOutSeconds = 3;
constexpr double kAmbienceInSeconds = 3;
constexpr double kResumedAmbienceSeconds = 1.5;
constexpr int kPlacingFrame = 2;

auto& record() {
    return states().Psychobrouk;
}

// The item belongs in the inventory from the time dostalJing is set until vzalKlic is. Both ways
// into the trance use this to put it back if it is absent.
bool jingIsDue() {
    return record().dostalJing && !states().Klicnice.vzalKlic;
}

// Blends each 8-bit channel by itself, so that none carries into the next. From 255 to 0 at a
// share of 0.25 gives 191.25, rounded to 191. The share has to stay within 0 to 1, or a channel
// could spill into its neighbour.
Color mix(Color from, Color to, double share) {
    Color mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double start = from >> shift & 0xFF;
        const double end = to >> shift & 0xFF;
        mixed |= static_cast<Color>(std::lround(start + (end - start) * share)) << shift;
    }
    return mixed;
}

} // namespace

Trance::Trance(ScriptedScene& scene, Scenery& scenery, Beetle& beetle)
    : Feature(scene), mScenery(scenery), mBeetle(beetle) {
    onDispose([this] {
        mWow.cancel();
        mTint.cancel();
        // The flicker exists only once buildLights has run.
        if (mFlicker)
            mFlicker->stop();
        mScenery.twins().stop();
    });
}

Trance::~Trance() = default;

Container& Trance::buildLights(Container& layer) {
    Ref<Container> last;
    for (const auto lights : kLightLayers) {
        last = layer.emplaceChild<Container>();
        for (const auto& [number, at] : lights)
            addImage(*last, fmt::format("Psychobrouk/PsychobroukPsychoSvetla/{}", number), {at});
        mLights.push_back(last);
    }
    // The yellow lights and the first blue ones take no touches.
    mLights[0]->setTouchable(false);
    mLights[1]->setTouchable(false);
    // Made after the loop, when the list of layers is complete.
    mFlicker = std::make_unique<yellow::LightFlicker>(scope(), mLights);
    return *last;
}

// Needs buildLights first, as front() is not valid on an empty list. The yellow layer is made
// invisible as well as transparent, and changeMode has to show it again.
void Trance::showAsleep() {
    for (const auto& light : mLights)
        light->setAlpha(0);
    mLights.front()->setVisible(false);
}

void Trance::changeMode() {
    auto& twins = mScenery.twins();
    // Looks the item up on each call, so the fade carries on without it if the inventory does not
    // hold it.
    const auto jing = [this](double alpha) {
        if (const Ref<Item> item = inventory().getItem(Items::jing))
            item->setAlpha(alpha);
    };
    // Set before the music is stopped: Soundtrack starts no new piece once the mode is on.
    record().isPsychoMode = true;
    mBeetle.tranceClip().gotoAndStop(kPlacingFrame);
    mLights.front()->setVisible(true);
    // Sounds half a second before the 3.5 second fade-in would end.
    mWow.replace(afterMs(kWowMs, [] { sounds().playSoundVariation("Psychobrouk/SkretWow01v", 3); }));
    tintGnome(kFadeInSeconds);
    if (jingIsDue() && !inventory().getItem(Items::jing))
        inventory().addItem(Items::jing);
    twins.change(Set::Psycho, {kFadeInSeconds, Ease::In, jing},
                 {kFadeOutSeconds, Ease::Out, [this](double) { mBeetle.playTranceWings(); }},
                 [this] { onRemoveNormalComplete(); });
    music().stopMusic(kMusicOutSeconds);
    // The two loops cross over, one leaving and the other coming in over the same three seconds.
    atmoLoops().stopAtmoLoop(kAtmosphere, kAtmosphereOutSeconds);
    atmoLoops().playAtmoLoop(kPsychoAmbience, 1, kAmbienceInSeconds);
    // The trance pictures and the item start from nothing, so that they do not show at full
    // strength before the fade lifts them.
    twins.setAlpha(Set::Psycho, 0);
    jing(0);
    // The gnome stays off during the change; onRemoveNormalComplete turns him on again.
    gnome().setEnabled(false);
}

void Trance::onRemoveNormalComplete() {
    // By now the plain pictures have faded, so hiding them causes no visible jump.
    mScenery.hideNormal();
    feature<Chimney>().removeSmoke();
    auto& antennae = feature<Antennae>();
    antennae.setAllTrance("NeonBrnk");
    if (hotspot("P29").enabled())
        antennae.setHotspotsEnabled(true);
    // The flute's glow, the ripples and the sensor lead to the Jing, so they are left out once it
    // has been given.
    if (!record().dostalJing) {
        fletna().setGlow();
        scene().ripples().addKruh(*mScenery.middle(), kPsychoRippleAt, kPsychoRipple);
        sensors().enableSensor("Brouk");
    }
    antennae.setCount(0);
    mBeetle.normalClip().stopAll();
    mBeetle.normalClip().gotoAndStop(1);
    mFlicker->darken();
    mFlicker->start();
    gnome().setEnabled(true);
}

// Does not set isPsychoMode, since the record already holds it. The fades' end values are applied
// directly: twins at 1, plain pictures hidden, gnome in his full tint.
void Trance::resume() {
    auto& twins = mScenery.twins();
    mBeetle.tranceClip().gotoAndStop(kPlacingFrame);
    mBeetle.normalClip().setAlpha(0);
    mScenery.hideNormal();
    twins.setAlpha(Set::Psycho, 1);
    mBeetle.playTranceWings();
    feature<Antennae>().setAllTrance("NeonBrnk");
    mFlicker->darken();
    mFlicker->start();
    const int target = feature<Walkways>().arrivalTarget();
    // kRightInside and the waypoints from kBeforeDoor up to 17 count as away from the beetle, and
    // a gnome arriving there gets no ripples.
    const bool nearBeetle = target != kRightInside && !(target >= kBeforeDoor && target <= 17);
    if (!record().dostalJing && nearBeetle)
        scene().ripples().addKruh(*mScenery.middle(), kPsychoRippleAt, kPsychoRipple);
    gnome().setColor(kTranceTint);
    atmoLoops().playAtmoLoop(kPsychoAmbience, 1, kResumedAmbienceSeconds);
    if (!inventory().getItem(Items::jing) && jingIsDue())
        inventory().addItem(Items::jing);
    // A game saved during the finale comes back with its music already current, which is the sign
    // to pick the finale up again.
    if (music().currentMusicName() == kFinale)
        feature<Finale>().resume();
}

void Trance::tintGnome(double seconds) {
    // The starting colour is read once and captured. Mixing from the gnome's current colour at
    // each step would compound the tint and reach the blue too early.
    const Color from = gnome().color();
    mTint.replace(animate(seconds)
                      .value(0, 1, [from](double share) { gnome().setColor(mix(from, kTranceTint, share)); })
                      .ease(Ease::In));
}

} // namespace q3::psychobrouk
