/*
 * Gives each of six rabbits a clip and a hotspot, and lets the enabled hotspot stand for a rabbit
 * that is out. A touch or the gnome's steps call kralikUtika(), which disables the hotspot and
 * starts the flight. Labels in the clips later move the hotspot, enable it again or bring back the
 * grazing clip. The first rabbit does all this within one clip, so it is handled apart.
 */
#include "scenes/home/domek/Rabbits.h"

#include "scenes/kit/Kit.h"

namespace q3::domek {

namespace {

constexpr double kFlightFps = 80;
constexpr std::string_view kHopper = "Kralik1";

/// The x of the hotspot at the labels "a", "b", ... of each grazing clip.
constexpr double kStops1[] = {294, 244, 188, 153, 104, 42};
// Entry by entry these belong to the labels "Kralik2a", "Kralik2b" and "Kralik2c".
constexpr double kStops2[] = {422, 385, 460};
constexpr double kStops3[] = {378, 332, 353, 400};
constexpr double kStops4[] = {226, 253, 282, 308};

struct Pasture {
    Placement place;
    std::span<const double> stops;
};

constexpr Scale kMirrored{-1, 1};
constexpr Pasture kPastures[] = {
    {{{344, 877}}, kStops1}, {{{427, 917}}, kStops2},       {{{384, 946}}, kStops3},
    {{{236, 901}}, kStops4}, {{{410, 670}, kMirrored}, {}}, {{{324, 724}, kMirrored}, {}},
};

void stayAway(TimelineMovie& clip) {
    // The first rabbit's clip may still run at the speed of its flight, so it is reset before the
    // random wait.
    clip.setFps(TimelineMovie::kDefaultFps);
    clip.pause(rng().between(6, 20));
}

} // namespace

Rabbits::Rabbits(ScriptedScene& scene, Container& meadow) : Feature(scene) {
    for (const Pasture& pasture : kPastures) {
        // The name is built before the rabbit is added, so the names run from "Kralik1" to
        // "Kralik6" in the order of kPastures.
        mRabbits.push_back(
            {fmt::format("Kralik{}", mRabbits.size() + 1), meadow.emplaceChild<ClipSlot>(pasture.place)});
        addRabbit(mRabbits.back(), pasture.stops);
    }
    // The cover is added after the rabbits' slots, so that they can vanish behind it.
    addImage(meadow, "Domek/DomekPopredi/KrytkaNora", {{344, 824}});

    onRelease("Kralik1", [] { sounds().playSound("Domek/Kralici/KralikKvik06"); });
    onLabel("Kralik1Pryc", [] { sensors().disableSensor("Kralik1"); });
    onLabel({"Kralik1Pryc", "KralikPryc"}, [](TimelineMovie& clip) { stayAway(clip); });
    onLabel("KralikLoop", [](TimelineMovie& clip) {
        // The clip goes back to its start until a draw of 0.1 or less lets it run on.
        if (rng().next() > 0.1)
            clip.gotoAndPlay(1);
    });

    onEnter({"P1", "P2"}, [this] { kraliciUtek(); });
    onLeave({"P1", "P2", "P3"}, [this] { kraliciUtek(); });
    onEnter("P3", [this] {
        // At P3 only "Kralik2" to "Kralik4" flee.
        for (const Rabbit& nearby : std::span(mRabbits).subspan(1, 3))
            kralikUtika(nearby);
    });
}

void Rabbits::kraliciUtek() {
    for (const Rabbit& rabbit : mRabbits)
        kralikUtika(rabbit);
}

void Rabbits::addRabbit(const Rabbit& rabbit, std::span<const double> stops) {
    kralikPastva(rabbit);
    // The handlers keep copies, because references into mRabbits would break when the vector
    // grows.
    onRelease(rabbit.name, [this, rabbit] { kralikUtika(rabbit); });
    // The first one hops on a clip of its own, which never flees and so never comes back.
    if (rabbit.name != kHopper)
        onLabel(rabbit.name + "Zpet", [rabbit] { kralikPastva(rabbit); });
    if (stops.empty())
        onLabel(rabbit.name, [name = rabbit.name] { sensors().enableSensor(name); });
    // The letters follow the stops: "Kralik1a" puts the hotspot at 294, "Kralik1b" at 244.
    for (char letter = 'a'; const double x : stops)
        onLabel(rabbit.name + letter++, [name = rabbit.name, x] {
            hotspot(name).setX(x);
            sensors().enableSensor(name);
        });
}

void Rabbits::kralikPastva(const Rabbit& rabbit) {
    rabbit.slot->show(rabbit.name);
    sensors().enableSensor(rabbit.name);
}

void Rabbits::kralikUtika(const Rabbit& rabbit) {
    // A rabbit already in flight is skipped, so a second alarm does not start its clip over.
    if (!hotspot(rabbit.name).enabled())
        return;
    sensors().disableSensor(rabbit.name);
    if (rabbit.slot == mRabbits.front().slot)
        rabbit.slot->clip().setFps(kFlightFps);
    else
        rabbit.slot->show(rabbit.name + "Utek");
}

} // namespace q3::domek
