/*
 * Takes the ball from the cauldron to the way out, with labels and actions as the steps. Three
 * saved flags carry the progress: vKotli is set when the mandrake is thrown in, koule once the
 * ball is out, and mandgragora when the ball came out with the mandrake. A finale hauls the ball
 * out if it is still inside; a press on the ball then starts the push, which ends in the fade to
 * "Krater". The place methods have to run before the handlers that use their clips.
 */
#include "scenes/spout/certi/Cauldron.h"

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/certi/Devils.h"
#include "scenes/spout/certi/Layout.h"
#include "state/States.h"

namespace q3::certi {

namespace {

constexpr Point kBackAt{1000, 760};
constexpr Point kCauldronAt{946.95, 232.5};
constexpr Point kThrowAt{919.1, 734.3};
// The negative x mirrors the clip, at 62 percent of its size.
constexpr Point kThrowScale{-0.62, 0.62};
constexpr Point kSteamAt{1048, 800};
constexpr int kSteamPuffs = 5;

constexpr std::string_view kPushMusic = "Certi/MikroValeniKoule";
constexpr std::string_view kPushMusicNoMandrake = "Certi/MikroValeniKouleNoMg";

// The pushing gnome's frames: nobody, leaning on the ball, pushing it off.
constexpr int kLeaning = 2;
constexpr int kPushing = 3;

} // namespace

Cauldron::Cauldron(ScriptedScene& scene, Devils& devils) : Feature(scene), mDevils(devils) {
    onPlaced("TlaciSkret", [this](TimelineMovie& clip) { mPushingGnome = clip; });
    onPlaced("TlaciKoule", [this](TimelineMovie& clip) {
        mRollingBall = clip;
        clip.stop();
    });
    onPlaced("Bahno", [this](Container& mud) { showMud(mud); });

    onLabel("CertiFinale", [this] { finaleBegins(); });
    onLabel("MoznyKotel", [this] { haulOut(); });
    onLabel("VytazeniEnd", [this] { hauled(); });
    onLabel("CertiFinaleEnd", [this] { finaleUsedUp(); });

    onDrop(Items::mandragora, "Kotel", [this](const Drop& drop) { return offerMandrake(drop); });
    onAction("Hazi", [this] { throwMandrake(); });
    // Ends what throwMandrake() began: the clip that stood in for him goes and he is shown again.
    onLabel("HodilMandragoru", [](DisplayObject& clip) {
        clip.removeAndDispose();
        gnome().show();
    });

    onRelease("Kotel", [this] { puff(); });
    onLabel("Kour", [this] { puff(); });

    onPress("Koule", [this] { actAt(kPushPlace, "Tlaci"); });
    onAction("Tlaci", [this] { push(); });
    onLabel("TlaciStart", [this] { rollAway(); });
    onLabel("T1", [] {
        global().zatmeni(Fade::ToBlack, kExitFadeSeconds, "Krater", "TlaciKouli");
        atmoLoops().stopAllAtmoLoop(kExitFadeSeconds);
    });
}

void Cauldron::placeBall(Container& layer) {
    mLayer = layer;
    mBall = addMovie(layer, "Koule");
    // The frame comes from the saved flag, so a ball hauled out earlier lies outside from the
    // start.
    mBall->gotoAndStop(states().Certi.koule ? kBallLyingOut : kBallInCauldron);
}

void Cauldron::placeBack(Container& layer) {
    mBack = addImage(layer, "Certi/Certi/KotelZadek", {.at = kBackAt});
}

void Cauldron::placeCauldron(Container& layer) {
    mCauldron = addMovie(layer, "Kotel", kCauldronAt);
}

bool Cauldron::resting() const {
    return mCauldron->currentFrame() == kCauldronResting;
}

void Cauldron::resumePush() {
    if (!states().Certi.koule)
        return;
    // The koule flag is also set while the ball merely lies there, so the music still playing is
    // what tells that a push was under way.
    const std::string_view playing = music().currentMusicName();
    if (playing != kPushMusic && playing != kPushMusicNoMandrake)
        return;
    music().stopMusic();
    gnome().moveToWaypoint(kPushPlace);
    push();
}

void Cauldron::secureBall() const {
    // Brings the saved flags to where haulOut() and hauled() would have left them, for a finale
    // that has not run to its end.
    if (!mDevils.song().finale())
        return;
    StatesCerti& certi = states().Certi;
    certi.koule = true;
    // The exchange clears vKotli as it reads it, so the mandrake passes into the ball once and a
    // second call changes nothing.
    if (std::exchange(certi.vKotli, false))
        certi.mandgragora = true;
}

void Cauldron::finaleBegins() {
    mDevils.disableAll();
    gnome().isDancePerefered = true;
    // Decided once at the start: a finale after the ball is out hauls nothing, and haulOut() then
    // only ends the preference for dancing.
    bMoznyKotel = !states().Certi.koule;
}

void Cauldron::haulOut() {
    gnome().isDancePerefered = false;
    if (!bMoznyKotel)
        return;
    mDevils.emptyAll();
    mBack->setVisible(false);
    // This frame also serves as a mark: finaleUsedUp() sees it and leaves the clearing up to
    // hauled().
    mCauldron->jumpToFrame(kCauldronHauling);
    sensors().disableSensor("Kotel");
    StatesCerti& certi = states().Certi;
    if (std::exchange(certi.vKotli, false))
        certi.mandgragora = true;
    gnome().onSensorPressed(kThrowPlace, Order::Forced);
    // The direction, the disabling and the ban on idling all last until hauled() undoes them at
    // "VytazeniEnd".
    gnome().requirePoseDirection = kRight;
    gnome().setEnabled(false);
    gnome().noIdle = true;
}

// The ball is marked as out here too, so that a save from now on finds it where the player sees it.
void Cauldron::hauled() {
    mDevils.song().endFinale();
    states().Certi.koule = true;
    mBall->gotoAndStop(kBallLyingOut);
    mBack->setVisible(true);
    mCauldron->jumpToFrame(kCauldronResting);
    mDevils.afterFinale(true);
    sensors().enableSensors({"CertA", "CertB", "CertC", "CertD", "Kotel", "Koule"});
    gnome().isDancePerefered = false;
    gnome().requirePoseDirection = 0;
    gnome().setEnabled(true);
    gnome().noIdle = false;
    gnome().radost();
}

void Cauldron::finaleUsedUp() {
    // During a haul the song's end must not bring the devils back yet; hauled() does that with its
    // own argument.
    if (mCauldron->currentFrame() == kCauldronHauling)
        return;
    mDevils.afterFinale(false);
    gnome().isDancePerefered = false;
}

bool Cauldron::offerMandrake(const Drop& drop) {
    // The item leaves the inventory only in throwMandrake(), so an action that cannot be started
    // gives it back here. The answer is true either way, as the drop has been dealt with.
    if (!actAt(kThrowPlace, "Hazi"))
        drop.giveBack();
    return true;
}

void Cauldron::throwMandrake() {
    const Ref<DisplayObject> clip = assets().getTimelineObject("Hazi");
    clip->setPosition(kThrowAt);
    clip->setScale(kThrowScale.x, kThrowScale.y);
    insertAbove(mDevils.movie(1), clip);
    // Without this the scene would not get "HodilMandragoru", and he would stay hidden.
    sendLabelsToScene(*clip.cast<TimelineMovie>());
    gnome().hide();
    states().Certi.vKotli = true;
    inventory().removeItem(Items::mandragora);
}

void Cauldron::puff() {
    // Picks one of "CmoudKotel0" to "CmoudKotel4". The layer is the one given to placeBall().
    scene().addAnimation(*mLayer, "CmoudKotel" + std::to_string(rng().below(kSteamPuffs)), kSteamAt);
}

void Cauldron::push() {
    sensors().disableSensor("Koule");
    // The leaning figure in this clip takes the place of the gnome, who is hidden in the next
    // step.
    mPushingGnome->jumpToFrame(kLeaning);
    gnome().hide();
    // resumePush() recognises a push by these two tracks, so another one would have to be added
    // there as well.
    music().playMusic(states().Certi.mandgragora ? kPushMusic : kPushMusicNoMandrake);
}

void Cauldron::rollAway() {
    mPushingGnome->jumpToFrame(kPushing);
    mRollingBall->play();
    mBall->play();
    camera().setZoomEnabled(false);
    camera().focusTo(kPushView);
}

/// The mud shows the mandrake's sprout while the ball holds it.
void Cauldron::showMud(Container& mud) const {
    // With the mandrake child 0 goes and child 1 stays, without it the other way round. After that
    // fewer than two are left, so a repeated call removes nothing more.
    if (mud.numChildren() < 2)
        return;
    mud.childAt(states().Certi.mandgragora ? 0 : 1)->removeAndDispose();
}

} // namespace q3::certi
