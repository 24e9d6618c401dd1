/*
 * Assembles the cave scene and decides where the gnome starts in it. The features are created
 * first, then the layers are stacked from back to front, and after that the gnome, the dust and
 * the hotspots go in. How he appears depends on where he comes from: the lift handles an arrival
 * from the totems, he runs in from the passage when he comes from the crater, and otherwise his
 * saved waypoints are restored. Leaving by the passage tells the cauldron first and then fades out
 * to the crater.
 */
#include "scenes/spout/certi/Certi.h"

#include "effects/Textures.h"
#include "effects/emitters/Smoke5.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/CaveDust.h"
#include "scenes/spout/certi/Bats.h"
#include "scenes/spout/certi/Cauldron.h"
#include "scenes/spout/certi/Devils.h"
#include "scenes/spout/certi/Explosion.h"
#include "scenes/spout/certi/Layout.h"
#include "scenes/spout/certi/Lift.h"
#include "state/States.h"

namespace q3 {

using namespace certi;

namespace {

constexpr std::string_view kAtmosphere = "Certi/4SpCertiAtmo";

// Kept apart from the list below because these two go on the roof layer, which zooms and pans by
// 1.1, while the others go in the gnome's layer.
constexpr Hotspot kBatsAtTheLift[] = {
    {"Netopyr1", {383, 340, 77, 91}, Cursor::Button, Disabled},
    {"Netopyr2", {460, 309, 77, 91}, Cursor::Button, Disabled},
};

// Entries marked Disabled start switched off and need code to turn them on: onInit does it for
// Koule when the saved record has the ball, and the devils' feature does it for CertA to CertD.
constexpr Hotspot kHotspots[] = {
    {"Netopyr3", {1047, 391, 77, 91}, Cursor::Button, Disabled},
    {"Netopyr4", {1161, 479, 77, 91}, Cursor::Button, Disabled},
    {"Netopyr5", {1579, 466, 77, 91}, Cursor::Button, Disabled},
    {"P13", {538, 551, 167, 128}},
    {"P1", {278, 570, 60, 245}},
    {"P0", {85, 570, 203, 245}, Cursor::WalkLeft},
    {"P2", {338, 570, 136, 245}},
    {"P3", {473, 623, 138, 218}},
    {"P4", {611, 679, 87, 169}},
    {"P5", {697, 679, 129, 169}},
    {"P6", {826, 629, 129, 184}},
    {"P7", {955, 614, 129, 207}},
    {"P8", {1084, 614, 82, 207}},
    {"P9", {1165, 624, 129, 207}},
    {"P10", {1294, 660, 127, 169}},
    {"P11", {1421, 660, 129, 169}},
    {"P12", {1550, 603, 214, 234}},
    {"P14", {522, 424, 103, 128}},
    {"P16", {625, 393, 148, 158}},
    {"Koule", {793, 684, 68, 66}, Cursor::Button, Disabled},
    {"Kotel", {1001, 780, 98, 89}},
    {"CertA", {958, 670, 77, 91}, Cursor::Button, Disabled},
    {"CertB", {1047, 658, 77, 91}, Cursor::Button, Disabled},
    {"CertC", {1148, 647, 77, 91}, Cursor::Button, Disabled},
    {"CertD", {1349, 680, 77, 91}, Cursor::Button, Disabled},
};

// Dust drifting down from the roof, at the front by the lift and at the back over the passage.
constexpr std::string_view kDust = "Certi/Certi/PrachOblak0003b";
constexpr Point kFrontDustPoints[] = {{577, 363}, {585, 368}, {581, 365}};
constexpr Point kBackDustPoints[] = {{463, 611}, {834, 639}};
constexpr Billow kFrontDust{.lowScale = 0.2,
                            .highScale = 3.5,
                            .addXA1 = 0.2,
                            .addXA2 = 0.3,
                            .addXB1 = 0.1,
                            .addXB2 = 0.1,
                            .addXB3 = 1,
                            .addYA1 = 0.32,
                            .addYA2 = 0.3,
                            .addYB1 = 0.26,
                            .addYB2 = 0.4};
constexpr int kFrontDustParticles = 10;
constexpr int kBackDustParticles = 30;
constexpr double kFrontDustAlpha = 0.8;

} // namespace

void Certi::onInit() {
    ScriptedScene::onInit();
    atmoLoops().playAtmoLoop(kAtmosphere);
    // The reference writes straight into the saved state, so the mandrake flag cleared here stays
    // cleared after this scene is gone.
    StatesCerti& record = states().Certi;
    if (states().Krater.odstrelen)
        record.mandgragora = false;

    // These take named clips from the layers, so they come first.
    const Ref<Container> middle = make<Container>();
    // The order follows the references passed on: the cauldron needs the devils, and the lift
    // needs both.
    Devils& devils = add<Devils>();
    Cauldron& cauldron = add<Cauldron>(devils);
    Bats& bats = add<Bats>(*middle);
    Lift& lift = add<Lift>(devils, cauldron);
    add<Explosion>();

    // Factors below 1 make the layers behind the gnome move less than his own, and factors above 1
    // make those in front move more. The order of these calls is also the drawing order.
    addLayer("Layer7", {.zoom = 0.85, .panX = 0.85});
    addLayer("Layer6", {.zoom = 0.9, .panX = 0.9});
    Container& back = addLayer("Layer5", {.zoom = 0.93, .panX = 0.93});
    // Created early so that the bats could be given it, but added only here, between Layer5 and
    // Layer3, to be drawn at the right depth.
    addLayer(middle);
    buildMiddle(*middle, devils, cauldron);
    Container& roof = addLayer("Layer3", {.zoom = 1.1, .panX = 1.1});
    addLayer("Layer2", {.zoom = 1.2, .panX = 1.2});
    addLayer("Layer1", {.zoom = 1.3, .panX = 1.3});

    takeGnome(*middle);
    gnome().setDirection(kLeft);
    addDust(*middle, back);
    addHotspots(roof, kBatsAtTheLift);
    addHotspots(*middle, kHotspots);
    if (record.koule)
        sensors().enableSensor("Koule");
    // Has to follow buildMiddle, because the gnome is inserted next to devil C's movie, which
    // exists only once it has been placed.
    placeGnome(devils, lift, bats);
    addPassage(cauldron);
    cauldron.resumePush();
    finishInit(kUnframed);
}

/// The gnome's layer, back to front; he goes in just in front of devil C.
void Certi::buildMiddle(Container& layer, Devils& devils, Cauldron& cauldron) {
    addAnimation(layer, "Layer4Back", {});
    cauldron.placeBall(layer);
    // Devil C goes in before the cauldron's back. The gnome is inserted directly above C, so the
    // cauldron and devils A, B and D all cover him when he walks behind them.
    devils.place(layer, 3);
    cauldron.placeBack(layer);
    devils.place(layer, 1);
    devils.place(layer, 2);
    devils.place(layer, 4);
    cauldron.placeCauldron(layer);
    addAnimation(layer, "Layer4Front", {});
}

void Certi::addDust(Container& front, Container& back) {
    const Ref<Texture> dust = effectTexture(kDust);
    // Both clouds share one texture. The front one has 10 particles at alpha 0.8 in the gnome's
    // layer, the back one 30 in Layer5.
    front.emplaceChild<Smoke5>(kFrontDustParticles, dust, kFrontDustPoints, kFrontDust)
        ->setAlpha(kFrontDustAlpha);
    back.emplaceChild<Smoke5>(kBackDustParticles, dust, kBackDustPoints, spout::kCaveDust);
}

void Certi::placeGnome(Devils& devils, Lift& lift, Bats& bats) {
    arrive({{.tag = "Totemy", .setUp = [&lift] { lift.arrive(); }},
            {.tag = "Krater",
             .setUp =
                 [this, &devils] {
                     devils.placeGnome();
                     gnome().moveToWaypoint(kPassage);
                     focusOnSkritek(Motion::AtOnce);
                     // Until this label comes he only waits at the passage with the camera already
                     // on him. Then he is sent from waypoint 0 towards 2, and the forced run lasts
                     // until P1's onEnter ends it.
                     onLabel("onZatmeni", [this] {
                         gnome().moveToWaypoint(kPassage, kRunInTo, kRight);
                         gnome().show();
                         focusOnSkritek(Motion::AtOnce);
                         gnome().setForceRun(true);
                     });
                 }}},
           [this, &devils, &bats] {
               const States& saved = states();
               // Equal ids mean he was standing, not walking. Saved at 7 and 7 he counts as among
               // the devils; saved on the way from 7 to 8 he does not, and P8's onEnter sets the
               // flag when he gets there.
               if (saved.skretFromId == saved.skretToId && saved.skretFromId >= kFirstAmongDevils &&
                   saved.skretFromId <= kLastAmongDevils)
                   devils.markAmong();
               devils.placeGnome();
               gnome().moveToSavedWaypoint();
               gnome().show();
               focusOnSkritek(Motion::AtOnce);
               if (saved.skretFromId == saved.skretToId)
                   bats.resumeAt(saved.skretFromId);
           });
}

/// The passage at the left leads down to the crater's lava cave; coming in from there he runs as far as 1.
void Certi::addPassage(Cauldron& cauldron) {
    onEnter("P1", [] { gnome().setForceRun(false); });
    onLeave("P1", [&cauldron](int toward) {
        // Walking from 1 further into the cave must not end the scene, so only a visible gnome
        // heading for waypoint 0 gets past this test.
        if (toward != kPassage || !gnome().visible())
            return;
        gnome().setForceRun(true);
        // Comes before the fade, so that a finale cut short by his leaving is already settled when
        // the crater scene takes over.
        cauldron.secureBall();
        global().zatmeni(Fade::ToBlack, kExitFadeSeconds, "Krater", "Certi");
        atmoLoops().stopAllAtmoLoop(kExitFadeSeconds);
    });
}

} // namespace q3
