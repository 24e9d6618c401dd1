/*
 * Keeps the interior as one layer of pictures over the meadow and decides when it is seen and how
 * deep in it the gnome stands. Going through the door calls showDomek() or hideDomek(), which fade
 * the layer and switch the hotspots, the camera and the sound along with it. The gnome is moved
 * into the layer when he walks on from the door to the stool, and on the ladder he changes depth
 * at each landing. The order of kPictures is the drawing order, so these depths rest on it.
 */
#include "scenes/home/domek/House.h"

#include "scenes/home/domek/Layout.h"
#include "scenes/home/domek/Soundtrack.h"
#include "scenes/kit/Kit.h"

namespace q3::domek {

namespace {

constexpr double kFadeSeconds = 0.5;

/// From the bottom up. Of a pair, "A" is the dark picture and "B" the lit one.
constexpr Picture kPictures[] = {
    {"DomekInterier", {{415, 84}}},
    {"LozniceB", {{492, 382}}},
    {"VanaStinDomek", {{584.95, 658.1}}},
    {"VanaDomek", {{571.6, 629}}},
    {"StolickaStin", {{530, 657}}},
    {"Stolicka", {{535, 655}}},
    {"PolstarekA", {{624, 469}}},
    {"PolstarekB", {{624, 469}}},
    {"PerinaA", {{561, 476}}},
    {"PerinaB", {{561, 474}}},
    {"KnihaStinA", {{686, 486}}},
    {"KnihaA", {{687, 478}}},
    {"KnihaStinB", {{686, 486}}},
    {"KnihaB", {{687, 478}}},
    {"CeloPostelA", {{554, 483}}},
    {"CeloPostelB", {{554, 483}}},
    {"KrytkaPaka", {{736, 283}}},
    {"KrytkaZebrik1PatroA", {{492, 523}}},
    {"KrytkaZebrik1PatroB", {{492, 523}}},
    {"KrytkaZebrik2Patro", {{483, 348}}},
};

bool isOnLadder(int waypoint) {
    return waypoint == kLadderFoot || waypoint == kLadderMiddle || waypoint == kLadderTop;
}

} // namespace

House::House(ScriptedScene& scene, Container& meadow)
    : Feature(scene), mLayer(meadow.emplaceChild<Container>()) {
    mLayer->setAlpha(0);
    mLayer->setVisible(false);
    for (const Picture& part : kPictures)
        addImage(*mLayer, std::string(kFront).append(part.image), part.placement)->setName(part.image);
    // The clip lies under both pictures of the bed's front, since "B" comes after "A" in the list.
    insertBelow(picture("CeloPostelA"), mGnomeClip);

    onPress("Domek", [] {
        touchFeedback().displayTouchCursor(Cursor::Up, Repeat::Suppressed);
        gnome().onSensorPressed(kDoor);
    });
    onEnter("Domek", [this] { passDoor(); });
    // He joins the layer only on his way further in, and only if he is not in it yet.
    onLeave("P13", [this](int next) {
        if (next == kBesideStool && !holdsGnome())
            takeGnome();
    });
    addLadderDepths();
}

void House::showDomek(Motion motion) {
    // A fade still under way from a quick turn at the door would otherwise work against the new
    // one.
    mLayer->removeTweens();
    mLayer->setVisible(true);
    switchHotspots(true);
    camera().enabledVFocus = !camera().fit.isWide;
    feature<Soundtrack>().goIndoors(motion == Motion::Animated ? kFadeSeconds : 0);
    if (motion == Motion::AtOnce) {
        mLayer->setAlpha(1);
        return camera().focusTo(houseView(camera()), Motion::AtOnce);
    }
    animate(*mLayer, kFadeSeconds).alpha(1).ease(Ease::Out);
    // The camera moves only if it has to zoom in. A player who is already closer keeps his view.
    if (camera().spring.focusZoom < houseZoom(camera())) {
        camera().focusTo(houseView(camera()));
        camera().setFocusAC2(2, 3);
    }
}

void House::hideDomek(Motion motion) {
    mLayer->removeTweens();
    switchHotspots(false);
    gnome().isEnabledFocus = camera().enabledVFocus = true;
    feature<Soundtrack>().goOutdoors(kFadeSeconds);
    if (motion == Motion::Animated) {
        // The layer stays visible at alpha 0 after this fade, while the immediate way also makes
        // it invisible.
        animate(*mLayer, kFadeSeconds).alpha(0).ease(Ease::Out);
    } else {
        mLayer->setAlpha(0);
        mLayer->setVisible(false);
    }
}

void House::takeGnome() {
    mLayer->addChild(gnome());
}

// This is true on the ladder too, but not while he is inside the telescope's clip.
bool House::holdsGnome() const {
    return gnome().parent() == mLayer.get();
}

/// The way in runs leftward.
void House::passDoor() {
    if (gnome().poseDirection() == kLeft) {
        showDomek();
        // This must follow showDomek(), whose goIndoors() sets both volumes to 0.
        feature<Soundtrack>().setCreatureVolumes(0.2, 0.3);
    } else {
        hideDomek();
        feature<Soundtrack>().setCreatureVolumes(0.3, 0.4);
    }
}

/// On the ladder he passes behind the edges of the floors.
void House::addLadderDepths() {
    for (const int landing : {kLadderFoot, kLadderMiddle, kLadderTop}) {
        const std::string label = waypointName(landing);
        onEnter(label, [this, landing] {
            // With no waypoint left to walk to, the landing itself stands in, which counts as
            // stopping there and puts him in front.
            const int next = gnome().firstWaypoint().value_or(landing);
            if (next != landing && isOnLadder(next))
                putGnomeOnLadder();
            else
                takeGnome();
        });
        // Setting off again from a landing needs its own check, as he was put in front when he
        // stopped. From 21 to 19 he goes behind the edges, from 16 to 17 he comes forward.
        onLeave(label, [this](int next) {
            if (isOnLadder(next))
                putGnomeOnLadder();
            else if (next == kTopRoom)
                takeGnome();
        });
    }
}

// Below the dark picture he is also below the lit one and the edge of the upper floor, which come
// later in kPictures, so the light does not matter here.
void House::putGnomeOnLadder() {
    insertBelow(picture("KrytkaZebrik1PatroA"), gnome());
}

// The meadow's hotspots and those of the rooms are never enabled together by this switch.
void House::switchHotspots(bool indoors) {
    hotspot("P13").setCursor(indoors ? Cursor::Walk : Cursor::WalkLeft);
    for (const std::string_view name : {"Pes", "Stromy", "Domek"})
        sensors().setSensorEnabled(name, !indoors);
    for (const std::string_view name : {"P16", "P17", "P18", "P19", "P20", "P21", "P22"})
        sensors().setSensorEnabled(name, indoors);
}

} // namespace q3::domek
