#include "scenes/spout/totemyjeskyne/Centipede.h"

#include "scenes/kit/Kit.h"

namespace q3::totemyjeskyne {

namespace {

constexpr Point kClipAt{973, 967.55};
constexpr Hotspot kHole{"Dira", {387, 680, 84, 73}};
/// On the crawling body's segment.
constexpr Hotspot kBody{"Stonozka", {-25, -45, 50, 90}, std::nullopt, Disabled};
constexpr int kInHole = 1;
constexpr int kCrawlOneWay = 2;
constexpr int kCrawlOtherWay = 3;
/// The two crawls run the same path opposite ways: frame f of one is frame kCrawlFrames - f of the other.
constexpr int kCrawlFrames = 500;
constexpr std::string_view kTurnSound = "TotemyJeskyne/HousenkaOtoc03";
constexpr int kTurnsForAchievement = 2;
constexpr std::string_view kBack = "StonozkaZpet";

int otherCrawl(int crawl) {
    return crawl == kCrawlOneWay ? kCrawlOtherWay : kCrawlOneWay;
}

/// One of the two, with equal chances.
int either(int a, int b) {
    return rng().next() < 0.5 ? a : b;
}

} // namespace

Centipede::Centipede(ScriptedScene& scene)
    : Feature(scene), stonozkaSmer(either(kCrawlOneWay, kCrawlOtherWay)) {
    onPlaced("StonozkaDira", [this](TimelineMovie& peeking) { animStonozkaKouka = peeking; });
    onPlaced("Clanek", [this](Container& segment) { takeHotspotOn(segment); });
    onLabel("Kuk1", [this] { peek(2, 3); });
    onLabel("Kuk2", [this] { peek(1, 3); });
    onLabel("Kuk3", [this] { peek(2, 1); });
    onLabel("Leze", [this] {
        if (!bStonozka)
            return;
        animStonozka->setTouchable(true);
        sensorStonozka->setEnabled(true);
    });
    onLabel("Zaliza", [this] { takeHotspotOff(); });
    onLabel("Zalezla", [this] { crept(); });
    sends(kBack);
    onLabel(kBack, [this] {
        sensors().enableSensor(kHole.name);
        animStonozka->setVisible(true);
    });
    onRelease(kHole.name, [this] { crawlOut(); });
    onRelease(kBody.name, [this](const Touch& touch) { turnRound(touch); });
}

void Centipede::build(Container& layer) {
    mLayer = layer;
    // Made before the clip, whose crawls take it onto their segment.
    sensorStonozka = scene().addHotspot(layer, kBody);
    layer.removeChild(*sensorStonozka);
    animStonozka = scene().addAnimation(layer, "Stonozka", kClipAt).cast<TimelineMovie>();
    animStonozka->setTouchable(true);
    animStonozka->gotoAndStop(kInHole);
}

void Centipede::addHoleHotspot(Container& layer) {
    scene().addHotspot(layer, kHole);
}

void Centipede::peek(int lookA, int lookB) {
    if (animStonozkaKouka)
        animStonozkaKouka->gotoAndStop(either(lookA, lookB));
}

void Centipede::crawlOut() {
    sensors().disableSensor(kHole.name);
    bStonozka = true;
    animStonozka->gotoAndStop(stonozkaSmer);
    stonozkaSmer = otherCrawl(stonozkaSmer);
    sounds().playSound(kTurnSound);
}

/// It turns round where it is: the other crawl, from the frame that matches this one.
void Centipede::turnRound(const Touch& touch) {
    takeHotspotOff();
    const int frame = innerClip(*animStonozka).currentFrame();
    animStonozka->gotoAndStop(otherCrawl(animStonozka->currentFrame()));
    innerClip(*animStonozka).gotoAndPlay(kCrawlFrames - frame);
    sounds().playSound(kTurnSound);
    bStonozka = false;
    dcDelay.replace(after(0.2 + 0.3 * rng().next(), [this] { enableSonozka(); }));
    if (++stonozkaKliku == kTurnsForAchievement) {
        const Point at = touch.locationIn(*mLayer);
        global().addAchievement("Stonozka", *mLayer, at, at);
    }
}

void Centipede::crept() {
    animStonozka->gotoAndStop(kInHole);
    animStonozka->setVisible(false);
    dcDelay.replace(after(1 + 2 * rng().next(), [this] { scene().onAnimLabel(nullptr, kBack); }));
}

/// After a turn. One that came just before it crept back finds the hotspot taken off its segment, and leaves
/// it off: the next crawl brings it back at "Leze".
void Centipede::enableSonozka() {
    bStonozka = true;
    animStonozka->setTouchable(true);
    if (sensorStonozka->parent())
        sensorStonozka->setEnabled(true);
}

/// The segment, and whatever holds it inside the clip, pass touches on to the hotspot.
void Centipede::takeHotspotOn(Container& segment) {
    for (Container* holder = &segment; holder && holder != animStonozka.get(); holder = holder->parent())
        holder->setTouchable(true);
    segment.addChild(sensorStonozka);
}

void Centipede::takeHotspotOff() {
    sensorStonozka->setEnabled(false);
    if (Container* segment = sensorStonozka->parent())
        segment->removeChild(*sensorStonozka);
}

} // namespace q3::totemyjeskyne
