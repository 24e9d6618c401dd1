/*
 * Lands a vessel in a small scene registered as "Louka" and checks what the site's options change:
 * labels, exhaust, struggle, take-off and breath. A test fills a Trial, which land() stores in a
 * static before the scene is entered, since the vessel reads it in its constructor. Moor starts
 * the landing inside onInit() and notes labels, frames and smoke as they come. Tests that tap for
 * the take-off first wait until the gnome is seated, because its hotspot starts out disabled.
 */
#include "scenes/kit/LandedVessel.h"
#include "AppTest.h"
#include "effects/emitters/Smoke2.h"
#include "game/core/FadeQuad.h"
#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"

namespace q3 {
namespace {

/// What a test gives the vessel before the scene is entered.
struct Trial {
    VesselSite site{.cockpitWaypoint = 0, .takeOffTag = "Blata"};
    std::string_view landingClip = "UfoPrilet";
    LandedVessel::Steering steering = LandedVessel::Steering::None;
    double exhaustFade = 0;
    bool heldDown = false;
};

class TrialVessel final : public LandedVessel {
public:
    static inline Trial trial;

    // Putting the holder on the layer is what brings the vessel's clips onto the stage. The
    // exhaust goes on the same layer, which is where Moor::smoke() looks for it.
    TrialVessel(ScriptedScene& scene, Container& layer) : LandedVessel(scene, trial.site) {
        layer.addChild(holder());
        useExhaust(scene.add<Exhaust>(layer, "Louka/LoukaMain/Smoke"), trial.steering, trial.exhaustFade);
        onTap("UfoOdlet", [this] { askToTakeOff(); });
    }

    // Starts the landing by putting in its clip; what follows hangs on the labels that the clip
    // passes. The gnome is out of sight until he is seated in the cockpit.
    void land() {
        gnome().hide();
        replacePrasivkaAnim(trial.landingClip);
    }

    [[nodiscard]] double breath() { return breathVolume(); }

private:
    [[nodiscard]] bool heldDown() const override { return trial.heldDown; }
    // Nothing to do here, as none of these tests sends the gnome out through "UfoVystup".
    void stepOut() override {}
};

/// A vessel lands on open ground as soon as the scene is entered. The frame notes every label it hears.
class Moor final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        ground = addLayer();
        vessel = &add<TrialVessel>(*ground);
        addHotspots(*ground, kHotspots);
        onAnyLabel([this](std::string_view label, DisplayObject*) { labels.emplace_back(label); });
        // After the vessel's own handlers.
        onLabel("PristaniZem", [this](TimelineMovie& landing) {
            touchdownFps = landing.fps();
            // -1 stands for no smoke at all, as against 0 for smoke that is there but gives no
            // particles.
            particlesAtTouchdown = smoke() ? smoke()->particlesPerFrame : -1;
        });
        onLabel({"UfoStoji", "PristaniKonec"}, [this] { landedAt = engine().frame(); });
        // By the time this runs the vessel has already put in its next clip, so the frame read is
        // the one at which that clip starts.
        onLabel({"UfoNafouknuty", "UfoSkretVstal"},
                [this] { seatedAtFrame = vessel->holder()->clip().currentFrame(); });
        ground->addChild(takeGnome(*ground));
        gnome().moveToWaypoint(1);
        // Comes after the gnome is taken, since land() hides him, and after the handlers, so that
        // they are there for the clip's first label.
        vessel->land();
        finishInit(*ground);
    }

    // Looks through the ground's own children, not deeper. The pointer does not own the smoke and
    // is good only while the smoke stays on the ground, so callers ask again after frames have
    // passed.
    [[nodiscard]] Smoke2* smoke() const {
        for (int i = 0; i < ground->numChildren(); ++i)
            if (const auto found = ground->childAt(i).as<Smoke2>())
                return found.get();
        return nullptr;
    }

    Ref<Container> ground;
    TrialVessel* vessel = nullptr;
    std::vector<std::string> labels;
    double touchdownFps = 0;
    int particlesAtTouchdown = -1;
    std::uint64_t landedAt = 0;
    int seatedAtFrame = 0;

    static constexpr Hotspot kHotspots[] = {
        {"Prasivka", {860, 300, 200, 200}, Cursor::Up, Disabled},
        {"UfoOdlet", {0, 0, 1920, 300}, Cursor::Up, Disabled},
        {"UfoVystup", {0, 600, 1920, 480}, Cursor::Down, Disabled},
    };
};

class VesselSites : public GameTest {
protected:
    VesselSites() : GameTest(options()) {}

    void land(const Trial& trial) {
        TrialVessel::trial = trial;
        player.goTo("Louka");
        player.waitForFade();
    }

    Moor& moor() { return dynamic_cast<Moor&>(player.scene()); }

    void waitUntilSeated() {
        // The parent is checked first because he may have none, and being in the cockpit is not
        // enough: he must also be visible.
        player.waitUntil("the gnome is seated", [] {
            return gnome().parent() && gnome().parent()->name() == "SkretKokpit" && gnome().visible();
        });
    }

private:
    static PlayerOptions options() {
        PlayerOptions game = fixtureGame();
        game.scenes.add<Moor>("Louka");
        return game;
    }
};

TEST_F(VesselSites, TheLandingEndsOnTheSitesOwnLabelAndTouchesDownAtItsRate) {
    using Labels = std::vector<std::string>;
    const struct {
        std::string_view clip;
        std::string_view landingEnd;
        double touchdownFps;
        Labels labels;
    } cases[] = {
        {"UfoPrilet",
         "UfoStoji",
         24,
         {"SmokePause", "PristaniZem", "UfoPristalo", "UfoStoji", "UfoNafouknuty"}},
        {"UfoPriletKonec", "PristaniKonec", 0, {"PristaniZem", "PristaniKonec", "UfoNafouknuty"}},
    };
    for (const auto& [clip, landingEnd, touchdownFps, labels] : cases) {
        Trial trial{.landingClip = clip};
        trial.site.landingEnd = landingEnd;
        // A rate of 0 asks for no change, so the clip is then expected to run at kDefaultFps when
        // it touches down.
        trial.site.touchdownFps = touchdownFps;
        trial.site.inflatedFrame = 20;
        land(trial);
        waitUntilSeated();
        const auto& heard = moor().labels;
        // Compares the labels up to and including the first "UfoNafouknuty"; what the clips say
        // after that does not matter here.
        EXPECT_EQ(Labels(heard.begin(), std::ranges::find(heard, "UfoNafouknuty") + 1), labels) << clip;
        EXPECT_EQ(moor().touchdownFps, touchdownFps > 0 ? touchdownFps : TimelineMovie::kDefaultFps) << clip;
        EXPECT_TRUE(moor().vessel->holder()->shows("UfoDycha"));
        EXPECT_EQ(moor().seatedAtFrame, 20);
        EXPECT_TRUE(player.hotspot("UfoOdlet").enabled());
    }
}

TEST_F(VesselSites, ALandingWhoseLastLabelIsNotTheSitesOwnStaysDown) {
    // landingEnd keeps its default here, and this clip brings only "PristaniZem" and
    // "PristaniKonec". Neither ends the landing, so the clip stays in the holder and the gnome out
    // of sight.
    land({.landingClip = "UfoPriletKonec"});
    player.wait(2);
    EXPECT_TRUE(moor().vessel->holder()->shows("UfoPriletKonec"));
    EXPECT_FALSE(gnome().visible());
}

TEST_F(VesselSites, TheExhaustFollowsTheLabelsOnlyWhereTheSiteSteersIt) {
    const struct {
        LandedVessel::Steering steering;
        int particlesAtTouchdown;
    } cases[] = {
        {LandedVessel::Steering::None, Smoke2::kParticlesPerFrame},
        {LandedVessel::Steering::ByLabels, 0},
    };
    // In "UfoPrilet" the label "SmokePause" comes before "PristaniZem", so a steered exhaust gives
    // no particles at touchdown and an unsteered one its usual number. Either way the smoke is
    // gone once the gnome is seated.
    for (const auto& [steering, particles] : cases) {
        land({.steering = steering});
        waitUntilSeated();
        EXPECT_EQ(moor().particlesAtTouchdown, particles);
        EXPECT_EQ(moor().smoke(), nullptr);
    }
}

TEST_F(VesselSites, AnExhaustWithAFadeGoesOverItsTime) {
    Trial trial{.landingClip = "UfoPriletKonec", .exhaustFade = 3};
    trial.site.landingEnd = "PristaniKonec";
    land(trial);
    ASSERT_NE(moor().smoke(), nullptr);
    // The smoke also comes in slowly: with a fade of 3 seconds it is still below a tenth of its
    // alpha just after the entry.
    EXPECT_LT(moor().smoke()->alpha(), 0.1);
    player.waitUntil("the exhaust has gone", [this] { return moor().smoke() == nullptr; });
    // Counted from the landing's last label: 3 seconds are 180 frames, with 2 to spare either way.
    EXPECT_NEAR(static_cast<double>(engine().frame() - moor().landedAt), framesIn(3), 2);
}

TEST_F(VesselSites, HeldDownItStrugglesAndSeatsTheGnomeAgainShrugging) {
    Trial trial{.heldDown = true};
    trial.site.recovery = VesselSite::Recovery::AfterStruggle;
    trial.site.stoodUpFrame = 25;
    land(trial);
    waitUntilSeated();
    player.tapWhenReady("UfoOdlet");
    // He is already seated when the tap is made, so waitUntilSeated() alone could return at once.
    // The struggle's last label has to be heard first.
    player.waitUntil("the struggle is over",
                     [this] { return !moor().labels.empty() && moor().labels.back() == "UfoSkretVstal"; });
    waitUntilSeated();
    EXPECT_TRUE(moor().vessel->holder()->shows("UfoDycha"));
    EXPECT_EQ(moor().seatedAtFrame, 25);
    EXPECT_TRUE(player.hotspot("UfoOdlet").enabled());
    EXPECT_THAT(gnome().describe(), testing::HasSubstr("pose Nevim"));
    EXPECT_EQ(std::ranges::count(moor().labels, "UfoOdleta"), 0);
}

TEST_F(VesselSites, FreeItFliesOffWithTheSitesFadeAndTag) {
    Trial trial;
    trial.site.takeOffFadeSeconds = 3;
    land(trial);
    waitUntilSeated();
    player.tapWhenReady("UfoOdlet");
    player.waitUntil("the vessel is out of sight", [this] { return global().qZatmivacka().darkening(); });
    EXPECT_EQ(std::ranges::count(moor().labels, "UfoBojEnd"), 0);
    // The fade of 3 seconds must still be running after 2.8, and the exit is due before 3.2.
    player.wait(2.8);
    EXPECT_TRUE(global().qZatmivacka().darkening());
    player.waitForExit("Vesmir", "Blata", 0.4);
}

TEST_F(VesselSites, AVesselCarriedAwayShowsItsNextClipsWhereItIsCarried) {
    land({});
    waitUntilSeated();
    const auto carrier = moor().ground->emplaceChild<Container>();
    // Held so that the same clip can be recognised in the carrier's slot: it is moved over, not
    // made again.
    const Ref<TimelineMovie> breathing(moor().vessel->holder()->clip());
    moor().vessel->carryInto(*carrier);
    EXPECT_TRUE(moor().vessel->holder()->empty());
    ASSERT_EQ(carrier->numChildren(), 1);
    const auto slot = carrier->childAt(0).cast<ClipSlot>();
    EXPECT_EQ(&slot->clip(), breathing.get());
    EXPECT_EQ(breathing->x(), 0);

    // A clip put in after the move must follow into the carrier, while the old holder stays empty.
    moor().vessel->replacePrasivkaAnim("UfoStartuje");
    EXPECT_TRUE(slot->shows("UfoStartuje"));
    EXPECT_TRUE(moor().vessel->holder()->empty());
}

TEST_F(VesselSites, ABreathFallsOffWithTheGnomesDistanceAndSoundsFromInsideWhereTheSiteSays) {
    using Inside = VesselSite::BreathInside;
    using Gain = VesselSite::BreathGain;
    // A draw lies between 0.7 and 1, and the distance divided by the radius comes off it. On foot
    // at waypoint 1 he is 900 away, so a radius of 1000 leaves -0.2 to 0.1, and an offset of -900
    // brings the distance to 0. A radius of 0 gives silence. Seated, under WhileSeated, 0.3 comes
    // off instead, which leaves 0.4 to 0.7. The result may fall below zero.
    const struct {
        double radius;
        double offset;
        Inside inside;
        bool onFoot;
        double quietest;
        double loudest;
        // Everywhere applies dechVolume to the seated gnome too: a quarter of 0.4 to 0.7 is 0.1 to
        // 0.175. OutsideOnly leaves his range as it was.
        Gain gain = Gain::OutsideOnly;
        double dechVolume = 1;
    } cases[] = {
        {1000, -900, Inside::WhileOffStage, true, 0.7, 1},
        {1000, 0, Inside::WhileOffStage, true, -0.2, 0.1},
        {0, -900, Inside::WhileOffStage, true, 0, 0},
        {1000, 0, Inside::WhileSeated, true, -0.2, 0.1},
        {1000, 0, Inside::WhileSeated, false, 0.4, 0.7},
        {1e6, 0, Inside::WhileOffStage, false, 0.699, 1},
        {1000, 0, Inside::WhileSeated, false, 0.4, 0.7, Gain::OutsideOnly, 0.25},
        {1000, 0, Inside::WhileSeated, false, 0.1, 0.175, Gain::Everywhere, 0.25},
    };
    for (const auto& [radius, offset, inside, onFoot, quietest, loudest, gain, dechVolume] : cases) {
        Trial trial;
        trial.site.breathRadius = radius;
        trial.site.breathOffset = offset;
        trial.site.breathInside = inside;
        trial.site.breathGain = gain;
        land(trial);
        waitUntilSeated();
        moor().vessel->dechVolume = dechVolume;
        if (onFoot) {
            moor().ground->addChild(gnome());
            gnome().moveToWaypoint(1);
        }
        // The volume is drawn at random, so one value would say little; twenty are held against
        // the range.
        for (int draw = 0; draw < 20; ++draw) {
            const double volume = moor().vessel->breath();
            const auto what =
                fmt::format("{}, {}{}, gain {}", radius, offset, onFoot ? " on foot" : " seated", dechVolume);
            EXPECT_GE(volume, quietest - 1e-9) << what;
            EXPECT_LE(volume, loudest + 1e-9) << what;
        }
    }
}

} // namespace
} // namespace q3
