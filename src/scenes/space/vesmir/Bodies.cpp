/*
 * Holds the constant rows from which the close-up shows a body, parks the vessel and loads the
 * landing level. bodyAt() turns the vessel's state into its row. Sky changes come in two layers,
 * sky first and turningSky over it once the stars turn. What a row leaves out takes the default
 * from Body, so one without parking has no take-off here.
 */
#include "scenes/space/vesmir/Bodies.h"

namespace q3::vesmir {

namespace {

constexpr Shot kOntoMoon{0, 1, 0.3};
constexpr Shot kOntoPlanet{0, 1, 0.4};
// Gives no rotation, so the sky keeps the angle it has.
constexpr Sky kMoonSky{.centre = Point{860, 640}, .speed = 0.000105, .rotSpeed = -0.0022};

constexpr Body kHomePlanet{
    .hotspot = "PlanetaDomovska",
    .area = {-430, -380, 855, 759},
    .parking = Parking::RestingFrame,
    .restingFrame = 3,
    .label = "Domovska",
    .landing = {"Prasivka", "Vesmir", 4.5, {0.3, 1, 0.4}},
};

// Serves two states, as its pointer stands twice in the table. Its sky is turned by kPi / 2, a
// quarter turn.
constexpr Body kSmallMoon{
    .timeline = "MesicekZluty",
    .scale = 0.7,
    .hotspot = "MesicekZluta",
    .area = {-550, -400, 1060, 550},
    .landing = {"Mesicek", "MesicekPovrchUfo", 0.5, kOntoMoon},
    .sky = {.centre = Point{860, 540}, .rotation = kPi / 2, .speed = 0.0000875},
};

constexpr Body kYellowPlanet{
    .hotspot = "PlanetaZluta",
    .area = {-520, -380, 1050, 759},
    .parking = Parking::RestingFrame,
    .restingFrame = 5,
    .label = "Zluta",
    .landing = {"Nadoba", "Vesmir", 6, kOntoPlanet},
    .firstVisit = "Zluta",
};

// The zero rotSpeed is not the same as leaving it out: it stops the turning, while an absent value
// would let the sky turn on as before.
constexpr Body kTermitePlanet{
    .timeline = "TermitiPlaneta",
    .hotspot = "PlanetaTermiti",
    .area = {-600, -270, 1300, 370},
    .parking = Parking::MidClip,
    .restingFrame = 11,
    .label = "Termiti",
    .landing = {"Louka", "Vesmir", 4.5, kOntoPlanet},
    .firstVisit = "Termiti",
    .sky = {.centre = Point{860, 540}, .rotation = kPi / 2, .speed = 0.000075, .rotSpeed = 0},
};

constexpr Body kSpoutPlanet{
    .timeline = "SopouchovaPlaneta",
    .hotspot = "PlanetaSopouchova",
    .area = {-450, -280, 1000, 580},
    .parking = Parking::RestingFrame,
    .restingFrame = 9,
    .label = "Sopouchova",
    .landing = {"Krater", "Vesmir", 6, kOntoPlanet},
    .firstVisit = "Sopouchova",
};

// Its moon sky stands in the first layer, so it applies even before the stars turn, unlike that of
// the seed and robot moons.
constexpr Body kShotOffMoon{
    .timeline = "MesicSopouchova",
    .hotspot = "MesicSopouchova",
    .area = {-550, -400, 1060, 550},
    .landing = {"Mesic", "Vesmir2", 0.5, kOntoMoon},
    .sky = kMoonSky,
};

// The second layer gives just rotSpeed, so the centre from the first, 950 by 550, still holds once
// the stars turn.
constexpr Body kMonksPlanet{
    .timeline = "PlanetaMnichu",
    .hotspot = "PlanetaMnisi",
    .area = {-550, -140, 1060, 550},
    .parking = Parking::MidClip,
    .restingFrame = 15,
    .label = "Mnisi",
    .landing = {"Zahrady", "Vesmir", 4.5, {0.2673913043478261, 0.14125, 0.4}},
    .firstVisit = "Mnisi",
    .sky = {.centre = Point{950, 550}},
    .turningSky = {.rotSpeed = 0.0022},
};

constexpr Body kSeedMoon{
    .timeline = "MesicHlidac",
    .hotspot = "MesicHlidac",
    .area = {-400, -400, 800, 800},
    .parking = Parking::MidClip,
    .restingFrame = 17,
    .label = "Hlidac",
    .landing = {"Hlidac", "Vesmir", 3, kOntoMoon},
    .turningSky = kMoonSky,
};

constexpr Body kRobotMoon{
    .timeline = "MesicRobot",
    .hotspot = "MesicRobot",
    .area = {-400, -400, 800, 800},
    .parking = Parking::MidClip,
    .restingFrame = 19,
    .label = "Robot",
    .landing = {"Robot", "Vesmir", 3, kOntoMoon},
    .turningSky = kMoonSky,
};

/// In the order of `UfoState`.
constexpr const Body* kBodies[] = {&kHomePlanet,    &kSmallMoon,   &kSmallMoon,   &kYellowPlanet,
                                   &kTermitePlanet, &kSpoutPlanet, &kShotOffMoon, &kMonksPlanet,
                                   &kSeedMoon,      &kRobotMoon};

} // namespace

// States count from 1 and the table from 0: state 1 gives the home planet, 2 and 3 the small moon,
// and 10 the robot moon. The state must lie within 1 to 10, and a new one needs its pointer at the
// matching place.
const Body& bodyAt(UfoState state) {
    return *kBodies[static_cast<int>(state) - 1];
}

} // namespace q3::vesmir
