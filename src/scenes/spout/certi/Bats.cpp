/*
 * Lets claps wake sleeping bats and counts their rounds in the air. A press on a bat leads to the
 * "Tleskani" action, at once or after a walk; the label "onTleskani" then sends up the bats near
 * the waypoint where he stands. From there each bat's own clip drives it: its "Let" label asks for
 * another round and its "Pristal" label puts it back to sleep. Whether a bat flies is read from
 * its clip, not from a flag, and its hotspot is meant to be on only while it sleeps within his
 * reach.
 */
#include "scenes/spout/certi/Bats.h"

#include "scenes/kit/Kit.h"
#include "scenes/spout/certi/Layout.h"

namespace q3::certi {

namespace {

/// The first frame of a round in the air; the first is the bat asleep.
constexpr int kFirstFlightFrame = 2;
constexpr int kAsleep = 1;
constexpr Point kBadgeAt{960, 540};
constexpr Shot kWholeCave{0, 0, 0};
/// A clap from 7 to 9 reaches the bats over the devils, and one from 13 to 16 those by the lift.
constexpr int kLastBatsOverDevils = 9;
constexpr int kFirstAtLift = 13;

/// Where the bats hang, by the waypoints from which a clap reaches them.
struct Zone {
    int from;
    int to;
};
// Indexed by bat number less one, both ends included: the first two entries are bats 1 and 2.
constexpr std::array<Zone, Bats::kBats> kZones{{{kFirstAtLift, 99},
                                                {kFirstAtLift, 99},
                                                {kDevilB, kLastBatsOverDevils},
                                                {kDevilB, kLastBatsOverDevils},
                                                {kDevilD, kVent}}};

/// The rounds that a clap gives: at least `least`, and up to `spread` more.
struct Rounds {
    int least;
    int spread;
};

std::string hotspotOf(int number) {
    return "Netopyr" + std::to_string(number);
}

bool inZone(int number, int waypoint) {
    const Zone& zone = kZones.at(static_cast<std::size_t>(number - 1));
    return waypoint >= zone.from && waypoint <= zone.to;
}

} // namespace

Bats::Bats(ScriptedScene& scene, Container& badgeLayer) : Feature(scene), mBadgeLayer(badgeLayer) {
    for (int number = 1; number <= kBats; ++number) {
        const std::string name = hotspotOf(number);
        onPlaced(name, [this, number](TimelineMovie& clip) { bat(number).clip = clip; });
        onLabel("Let" + std::to_string(number), [this, number] { round(number); });
        onLabel(name + "Pristal", [this, number] { land(number); });
    }
    for (int number = 1; number <= kBats; ++number)
        onPress(hotspotOf(number), [this, number] {
            clap(number);
            sensors().disableSensor(hotspotOf(number));
        });
    onAction("Tleskani", [] { gnome().tleskani(); });
    onLabel("onTleskani", [this] { onClap(); });

    onEnter({"P7", "P8", "P9"}, [this] { enableUnlessFlying({3, 4}); });
    onEnter({"P10", "P11", "P12"}, [this] { enableUnlessFlying({5}); });
    onEnter({"P13", "P14", "P15"}, [this] { enableUnlessFlying({1, 2}); });
    onLabel("PlosinaDole", [this] { enableUnlessFlying({1, 2}); });
    // A step from P7 to P8 sets off both lists: leaving switches bats 3 and 4 off and entering
    // switches them on, so the entering handler has to run last.
    onLeave({"P6", "P7", "P8", "P9", "P10"}, [this] { disable({3, 4, 5}); });
    onLeave({"P13", "P14", "P15", "P16"}, [this] { disable({1, 2}); });
}

void Bats::resumeAt(int waypoint) {
    // Does the work of the entering handlers, which a resumed game does not pass through when he
    // already stands there.
    if (waypoint >= kDevilB && waypoint <= kLastBatsOverDevils)
        enableUnlessFlying({3, 4});
    else if (waypoint >= kDevilD && waypoint <= kVent)
        enableUnlessFlying({5});
    else if (waypoint >= kFirstAtLift && waypoint <= kLift)
        enableUnlessFlying({1, 2});
}

Bats::Bat& Bats::bat(int number) {
    return mBats.at(static_cast<std::size_t>(number - 1));
}

bool Bats::flying(int number) const {
    const Ref<TimelineMovie>& clip = mBats.at(static_cast<std::size_t>(number - 1)).clip;
    // A bat whose clip has not been placed yet counts as asleep, so its hotspot may be enabled.
    return clip && clip->isPlaying();
}

void Bats::enableUnlessFlying(std::initializer_list<int> numbers) {
    for (const int number : numbers)
        if (!flying(number))
            sensors().enableSensor(hotspotOf(number));
}

void Bats::disable(std::initializer_list<int> numbers) const {
    for (const int number : numbers)
        sensors().disableSensor(hotspotOf(number));
}

/// He claps where he stands, or walks nearer to the bat's zone first.
void Bats::clap(int number) {
    const int at = gnome().WPCurrentId();
    // The action runs on arrival, so the clap then takes the same way through "onTleskani" as one
    // made on the spot.
    const auto clapThere = [](int waypoint) { gnome().walkToAndDo(waypoint, "Tleskani"); };
    if (number <= 2 && at > kLedge)
        clapThere(kLedge);
    else if ((number == 3 || number == 4) && at == kDevilB)
        clapThere(kDevilC);
    else if (number == 5 && at != kVent)
        clapThere(kVent);
    else
        gnome().tleskani();
}

void Bats::onClap() {
    const int at = gnome().WPCurrentId();
    if (at >= kDevilB && at <= kLastBatsOverDevils) {
        // The two draws are separate, so neighbours can land at different times: bat 3 gets 3 to 5
        // rounds and bat 4 gets 4 or 5.
        fly(3, 3 + rng().below(3));
        fly(4, 4 + rng().below(2));
    } else if (at == kPastDevils || at == kVent) {
        fly(5, 2 + rng().below(2));
    } else if (at >= kFirstAtLift && at <= kLift) {
        fly(1, 4 + rng().below(3));
        fly(2, 3 + rng().below(4));
    } else {
        return;
    }
    // One clap reaches a single group, so the others must still be in the air from earlier claps.
    // The bats sent up just above already count, as fly() has started their clips.
    for (int number = 1; number <= kBats; ++number)
        if (!flying(number))
            return;
    if (global().addAchievement("Netopyrci", mBadgeLayer, kBadgeAt, kBadgeAt))
        camera().focusTo(kWholeCave);
}

void Bats::fly(int number, int rounds) {
    Bat& one = bat(number);
    // A clap during a flight replaces the rounds left and does not add to them. The count is set
    // before the clip plays, so that its first label finds it.
    one.iLet = rounds;
    if (one.clip)
        one.clip->play();
    sensors().disableSensor(hotspotOf(number));
}

void Bats::round(int number) {
    Bat& one = bat(number);
    // With 3 rounds the first three labels send the clip back to frame 2, and the fourth lets it
    // run on to the landing.
    if (one.iLet-- > 0)
        one.clip->gotoAndPlay(kFirstFlightFrame);
}

void Bats::land(int number) {
    // Stopping the clip is what makes flying() false again.
    bat(number).clip->gotoAndStop(kAsleep);
    // He may have walked on during the flight. The hotspot then stays off, and entering the zone
    // again enables it.
    if (inZone(number, gnome().WPCurrentId()))
        sensors().enableSensor(hotspotOf(number));
}

} // namespace q3::certi
