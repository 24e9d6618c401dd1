/*
 * Runs the bird and the peeker as two loops of clips, where the labels and taps hooked up in the
 * constructor choose the next clip. The peeker's loop also waits on a timer between looks. The
 * loops meet in mBirdAway and mPeekingAllowed: the first sends the peeker crawling, the second can
 * hold it back. A tap on the bird starts call(), a label sets mBirdToAnswer, and the bird answers
 * at the end of its present peck or wait, then flies.
 */
#include "scenes/yellow/mloci/Bird.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/Layout.h"

namespace q3::mloci {

namespace {

constexpr Point kCallerAt{1698.4, 483.1};
constexpr double kCallerScale = 0.75;
constexpr Shot kCallView{-0.38572128526484095, 0.35306251525878896, 0};
constexpr Point kBadgeFrom{466, 710};
constexpr Point kBadgeTo{986, 330};

double random() {
    return rng().next();
}

} // namespace

Bird::Bird(ScriptedScene& scene, Container& front, Container& middle) : Feature(scene), mMiddle(middle) {
    mPeeker = make<ClipSlot>(Placement{{553, 555}});
    front.addChild(mPeeker);
    addImage(front, "Mloci/Lanovka/KrytkaPidalka", {{422, 604}});
    mBird = make<ClipSlot>(Placement{{516.6, 545.05}});
    front.addChild(mBird);
    showPeeker("PidalkaVykuk2");
    // If the second draw is 0.5, 1 + 1 gives PtakLeze2.
    showBird(random() > 0.7 ? "PtakLet2" : "PtakLeze" + std::to_string(1 + static_cast<int>(3 * random())));

    onPlaced("PidalkaSensor", [this](Container& sensor) {
        sensor.setTouchable(true);
        if (mCrawler)
            sensor.addChild(mCrawler);
    });
    onLabel("Vykuk1Konec", [this] {
        showPeeker("PidalkaZaleze1");
        sensors().disableSensor("PidalkaVDire");
    });
    onLabel("Vykuk2Konec", [this] {
        showPeeker("PidalkaZaleze2");
        sensors().disableSensor("PidalkaVDire");
    });
    onLabel("Kouka", [] {
        if (gnome().visible())
            sensors().enableSensor("PidalkaVDire");
    });
    onLabel("PidalkaOff", [this] { mPeekingAllowed = false; });
    onLabel("PidalkaOn", [this] { mPeekingAllowed = true; });
    onLabel("Zalezla", [this](DisplayObject& clip) {
        clip.removeAndDispose();
        // With the bird away the crawl starts at once; otherwise the next look comes after 1 to 6
        // seconds.
        if (mBirdAway)
            onPidalka();
        else
            peekerAfter(1000 + 5000 * random());
    });
    onLabel("PlazeniKonec", [this](DisplayObject& clip) {
        clip.removeAndDispose();
        peekerAfter(30000 + 30000 * random());
    });
    // The hotspot is detached but mCrawler keeps it for the next crawl.
    onLabel("PidalkaSensorEnd", [this] {
        if (mCrawler)
            mCrawler->removeFromParent();
    });
    onTap("PidalkaVDire", [this] {
        // It goes back in with the clip that matches the one it looked out with.
        showPeeker(mPeeker->shows("PidalkaVykuk1") ? "PidalkaZaleze1" : "PidalkaZaleze2");
        sensors().disableSensor("PidalkaVDire");
    });
    onTap("Pidalka", [] { sounds().playSoundVariation("Mloci/Pidalka05v", 3); });

    onLabel("PtakNahore", [this] { onBirdUp(); });
    onLabel("PtakNahore2", [this] { showBird(random() > 0.5 ? "PtakLet2" : "PtakLeze4"); });
    onLabel({"KlovaniKonec", "CekaniKonec"}, [this] { onBirdWaited(); });
    onLabel("PtakOdpovedet", [this] { mBirdToAnswer = true; });
    onLabel("VolaniKonec", [this] { onBirdCalled(); });
    onLabel("PtakDole", [this] { showBird(random() > 0.5 ? "PtakLeze1" : "PtakLeze3"); });
    onLabel("PtakNavrat", [this] {
        mBirdAway = false;
        // Peeking stays off until the bird is up again or a PidalkaOn label allows it.
        mPeekingAllowed = false;
    });
    onTap("PtakNahore", [this] { call(); });
    onLabel("Zavolal", [this](DisplayObject& clip) { callOver(clip); });
}

void Bird::takeCrawlerHotspot(ISensor& hotspot) {
    mCrawler = hotspot;
    hotspot.removeFromParent();
}

void Bird::onPidalka() {
    mPeekerTimer.cancel();
    if (mBirdAway) {
        showPeeker("PidalkaPlazeni");
        mPeeker->setTouchable(true);
        mPeeker->clip().setTouchable(true);
    } else if (mPeekingAllowed) {
        showPeeker(random() > 0.5 ? "PidalkaVykuk1" : "PidalkaVykuk2");
    } else {
        // Asks again in half a second to a second, for as long as peeking is forbidden.
        peekerAfter(500 + 500 * random());
    }
}

void Bird::peekerAfter(double milliseconds) {
    mPeekerTimer.replace(afterMs(milliseconds, [this] { onPidalka(); }));
}

void Bird::showPeeker(std::string_view clip) {
    mPeeker->setName(clip);
    mPeeker->show(clip);
}

void Bird::showBird(std::string_view clip) {
    mBird->setName(clip);
    mBird->show(clip);
}

bool Bird::gnomeAtCar() {
    return gnome().visible() && gnome().WPCurrentId() == kStationCar;
}

void Bird::onBirdUp() {
    mPeekingAllowed = true;
    if (gnomeAtCar())
        sensors().enableSensor("PtakNahore");
    showBird(random() > 0.8 ? "PtakKlove" : "PtakCeka");
}

/// After pecking or waiting it calls, if asked, or climbs down now and then, or when the gnome is gone.
void Bird::onBirdWaited() {
    if (mBirdToAnswer)
        return showBird("PtakVola");
    const bool offered = hotspot("PtakNahore").enabled();
    // Calling hides the gnome, so gnomeAtCar() turns false; without the mCalling test the bird
    // would climb down before it could answer. Otherwise it leaves for certain when he is gone,
    // and on a draw above 0.9 while its hotspot is enabled.
    if (!mCalling && ((random() > 0.9 && offered) || !gnomeAtCar())) {
        sensors().disableSensor("PtakNahore");
        showBird("PtakLeze2");
    } else {
        showBird(random() > 0.6 ? "PtakKlove" : "PtakCeka");
    }
}

void Bird::onBirdCalled() {
    mBirdToAnswer = false;
    mBirdAway = true;
    showBird("PtakLet1");
    // A running wait is cut short, now that mBirdAway is set. With none running, the Zalezla
    // handler finds the flag once the peeker has gone in.
    if (mPeekerTimer.active())
        onPidalka();
    global().addAchievement("Cervotoc", *mMiddle, kBadgeFrom, kBadgeTo);
}

// The SkretVola clip stands in for the hidden gnome until callOver() brings him back, and
// LanovkaNastup is off meanwhile.
void Bird::call() {
    sensors().disableSensor("PtakNahore");
    gnome().hide();
    mCalling = true;
    sensors().disableSensor("LanovkaNastup");
    const Ref<DisplayObject> caller =
        scene().addAnimation(*mMiddle, "SkretVola", kCallerAt, {kCallerScale, kCallerScale});
    if (const auto movie = caller.as<TimelineMovie>())
        sendLabelsToScene(*movie);
    camera().focusTo(kCallView);
    camera().setFocusAC2(1, 2);
}

void Bird::callOver(DisplayObject& clip) {
    mCalling = false;
    sensors().enableSensor("LanovkaNastup");
    clip.removeAndDispose();
    gnome().show();
    gnome().enableNuda();
}

} // namespace q3::mloci
