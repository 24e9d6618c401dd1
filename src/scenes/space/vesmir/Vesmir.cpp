/*
 * Runs the space scene as one view at a time, a close-up or the map. On entry, enter picks the
 * view from the entry tag: the map, a close-up, a take-off or, failing those, the title. Later
 * changes start with a fade to black that carries a tag; the onZatmeni label then calls
 * switchView, which replaces the view by that tag and fades back in. The current body is kept in
 * mState across these changes.
 */
#include "scenes/space/vesmir/Vesmir.h"

#include "game/core/FadeQuad.h"
#include "game/gui/Inventory.h"
#include "game/gui/menu/Menu.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/space/vesmir/CloseUp.h"
#include "scenes/space/vesmir/Puffs.h"
#include "scenes/space/vesmir/SpaceMap.h"
#include "scenes/space/vesmir/TakeOffs.h"
#include "scenes/space/vesmir/Theme.h"
#include "scenes/space/vesmir/Title.h"
#include "state/States.h"

namespace q3 {

using namespace vesmir;
using enum UfoState;

namespace {

/// A view opens from a little further away.
constexpr Shot kStepBack{0, 0, -0.05};
constexpr double kViewFadeIn = 1.5;

UfoState savedState() {
    return toUfoState(states().vesmirState).value_or(UFO_DOMOVSKA);
}

} // namespace

Vesmir::Vesmir() {
    global().zatmeni(Fade::FromBlack, 2);
}

// Defined here, where View is a complete type, as the unique_ptr needs to destroy it.
Vesmir::~Vesmir() = default;

void Vesmir::onInit() {
    Scene::onInit();
    keepBoundsFixed();
    add<StarSky>(StarSky::Follow::Never);
    global().guiInventory()->hide();
    mStarsTurn = states().Chram.hvezdy;

    // Theme asks Title whether a resume is pending, so both must be there before enter opens a
    // view.
    add<Title>();
    add<Theme>();
    add<Puffs>();
    onLabel("onZatmeni", [this] { switchView(); });
    onDispose([this] { leave(); });

    enter();
    finishInit(kUnframed);
}

std::string_view Vesmir::savedTag() const {
    // During a landing the entry tag is the next level's, and would bring up the title screen here.
    return global().destination().empty() ? global().lastScenePosition() : mViewTag;
}

void Vesmir::enter() {
    const auto map = [this](UfoState state) { return [this, state] { initOvladac(state); }; };
    arrive(
        {{.tag = "MesicekZluta", .setUp = map(states().Mesicek.letiNahoru ? UFO_MESICEK_B : UFO_MESICEK_A)},
         {.tag = "MesicSopouchova", .setUp = map(UFO_M_SOPOUCH)},
         {.tag = kMapTag, .setUp = map(savedState())},
         {.tag = kCloseUpTag, .setUp = [this] { initPlaneta(savedState()); }}},
        [this] {
            if (const TakeOff* takeOff = findTakeOff(global().lastScenePosition()))
                showTakeOff(*takeOff);
            else
                showTitle();
        });
}

void Vesmir::showTakeOff(const TakeOff& takeOff) {
    // Comes before the close-up is built, since a planet may read the records just once:
    // VesmirDomovska hides the small vessel if sestavilUfo is set.
    takeOff.recordProgress(states());
    initPlaneta(takeOff.from, takeOff.vesselFrame);
    if (takeOff.pilot == Pilot::Story) {
        camera().setZoomEnabled(false);
        sensors().disableAllSensors(Backdrop::Disabled);
    }
    camera().focusTo(camera().fit.isWide ? takeOff.wideStart() : takeOff.start, Motion::AtOnce);
    camera().focusTo(takeOff.end);
}

void Vesmir::showTitle() {
    mIsTitle = true;
    Title& title = feature<Title>();
    // offerResume can make another game the live one, so the records are read after it.
    const UfoState place = title.offerResume();
    if (title.resumePending() || !states().Prasivka.sestavilUfo)
        initPlaneta(place, kNoVesselFrame).barWayToMap();
    else
        initPlaneta(place);
    title.approach();
}

void Vesmir::switchView() {
    // The label counts only while the fade's quad is visible.
    if (!global().qZatmivacka().visible())
        return;
    if (cameFrom(Title::kResumeTag)) {
        // The scene is gone after this call, so nothing here may touch a member afterwards.
        feature<Title>().loadGame();
    } else if (cameFrom(kMapTag)) {
        mIsTitle = false;
        initOvladac(mState);
        camera().focusTo(kStepBack, Motion::AtOnce);
        camera().focusTo(kWholeScene, Motion::Animated, Zoom::Enable);
        camera().spring.focusACScale = 3;
        global().zatmeni(Fade::FromBlack, kViewFadeIn);
    } else if (cameFrom(kCloseUpTag)) {
        returnFromMap();
    }
}

void Vesmir::returnFromMap() {
    if (mState == UFO_TERMITI && !states().Louka.volnyUfo)
        initPlaneta(mState, kFirstTermiteVisitFrame).barWayToMap();
    else
        initPlaneta(mState);
    camera().focusTo(kStepBack, Motion::AtOnce);
    camera().focusTo(kWholeScene);
    global().zatmeni(Fade::FromBlack, kViewFadeIn);
}

void Vesmir::leave() {
    mView.reset();
    feature<StarSky>().stars().reset();
    global().guiMenu()->enableMenuByName(Menu::MENU_HELP, Menu::Activate::No);
    atmoLoops().stopAllAtmoLoop(0.5);
}

CloseUp& Vesmir::initPlaneta(UfoState state, std::optional<int> vesselFrame) {
    // The old view goes first; assigning alone would build the new one while the old one's objects
    // and hotspots still existed.
    mView.reset();
    mState = state;
    mViewTag = global().lastScenePosition();
    mView = std::make_unique<CloseUp>(*this, vesselFrame);
    return static_cast<CloseUp&>(*mView);
}

void Vesmir::initOvladac(UfoState state) {
    mView.reset();
    // SpaceMap's constructor reads the state, so it has to be set first.
    mState = state;
    mViewTag = global().lastScenePosition();
    if (state == UFO_M_SOPOUCH)
        states().Krater.odstrelen = true;
    mView = std::make_unique<SpaceMap>(*this);
}

} // namespace q3
