/*
 * Checks what the gnome shows and sounds like apart from his routes: pastimes, gestures, the
 * reflection in water, footsteps, and the clean slate he needs when a scene ends. The tests let
 * the player run frame by frame while they sample his sprite, the mixer or the event list. Several
 * leave him in an awkward state on purpose, such as in mid-walk or inside a callback, and then
 * release him or load the level again.
 */
#include "CourseTest.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/time/Tween.h"

#include <set>

namespace q3 {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class GnomePoses : public CourseTest {
protected:
    /// The labels that his sprites reach in that time.
    std::set<std::string> watch(double seconds) {
        // Samples once per frame at 60 frames a second, so watch(120) takes 7200 samples. A set is
        // enough, since the tests ask whether a label occurred and not how often.
        std::set<std::string> labels;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            player.waitFrames(1);
            labels.emplace(gnome().instance()->previousLabel());
        }
        return labels;
    }
};

// The fixture's tear-down finds any sound of his that the pack lacks.
TEST_F(GnomePoses, IdlesInEveryWayThatTheSceneAllows) {
    gnome().noIdle = true;
    EXPECT_THAT(watch(120), Not(Contains(testing::StartsWith("_Nuda"))));

    gnome().noIdle = false;
    gnome().isEnabledKychnuti = true;
    // Pastimes come up by chance, so the watch is long enough, 180000 frames, for even the rare
    // ones to occur.
    const auto labels = watch(3000);
    for (int pastime = 1; pastime <= 13; ++pastime)
        EXPECT_THAT(labels, Contains(fmt::format("_Nuda{}", pastime)));
    EXPECT_THAT(labels, IsSupersetOf({"_Nuda15", "_Otocka", "_KoukaNahoru", "_KoukaVys"}));
    EXPECT_THAT(takeEvents(), IsSupersetOf({"onPcik", "onDrep"}));

    gnome().isDancePerefered = true;
    EXPECT_THAT(watch(300), IsSupersetOf({"Tanci", "TanecO", "TanecH", "_Tanec3"}));
    gnome().isDancePerefered = false;
    EXPECT_EQ(rest(), 1);
}

TEST_F(GnomePoses, EveryGestureEndsInIdlingAndNoneInterruptsAWalk) {
    const std::function<void(Skritek&)> gestures[] = {&Skritek::ano,
                                                      &Skritek::nevi,
                                                      &Skritek::smich,
                                                      &Skritek::tleskani,
                                                      &Skritek::nakloneni,
                                                      [](Skritek& g) { g.ne(); },
                                                      [](Skritek& g) { g.radost(0); },
                                                      [](Skritek& g) { g.radost(1); },
                                                      [](Skritek& g) { g.radost(2); }};
    for (const auto& gesture : gestures) {
        // Puts him back on 0 and sends him to 2, so that each gesture is tried first in mid-walk
        // and then at rest.
        gnome().moveToWaypoint(0, 2);
        player.wait(0.5);
        const std::string walking = gnome().describe();
        gesture(gnome());
        // An unchanged description right after the call shows that the gesture was refused and not
        // merely put off by a frame.
        EXPECT_EQ(gnome().describe(), walking);
        EXPECT_EQ(rest(), 2);
        gesture(gnome());
        // While a gesture plays he counts as being at no waypoint, which is also what keeps rest()
        // from returning too early.
        EXPECT_EQ(gnome().atPosition(), -1);
        EXPECT_EQ(rest(), 2);
    }
    EXPECT_THAT(takeEvents(), Contains("onTleskani"));

    // A gesture asked of him while he crawls must leave him on his feet.
    gnome().forceCrawl();
    gnome().nakloneni();
    EXPECT_EQ(rest(), 2);
    EXPECT_TRUE(gnome().isStanding());
}

TEST_F(GnomePoses, TheReflectionMirrorsHimThroughEverySheetButIsNeverTinted) {
    const auto water = course().emplaceChild<Container>();
    gnome().setColor(0x804020);
    gnome().enableReflection(water, 0.3);
    gnome().moveToWaypoint(8, 12);
    // The expectations sit inside the wait, so they are tested again at each check along the way,
    // through every change of sheet between 8 and 12.
    player.waitUntil("he arrives", [&] {
        EXPECT_EQ(water->numChildren(), 1);
        const auto image = water->childAt(0).cast<TextureAnim>();
        const auto sprite = gnome().instance();
        EXPECT_EQ(image->id(), sprite->id());
        EXPECT_NEAR(image->currentFrame(), sprite->currentFrame(), 1);
        // The image is mirrored about the line y = 950: with his feet at 560 it stands at 1340.
        EXPECT_NEAR(image->y(), 2 * 950 - sprite->y(), 1e-3);
        EXPECT_EQ(image->scaleX(), sprite->scaleX());
        EXPECT_EQ(image->scaleY(), -sprite->scaleY());
        EXPECT_EQ(image->alpha(), 0.3);
        EXPECT_EQ(image->color(), kWhite);
        EXPECT_EQ(sprite->color(), 0x804020u);
        // A failure also ends the wait, or the same message would be repeated until he arrives.
        return gnome().atPosition() == 12 || HasFailure();
    });
    gnome().disableReflection();
    EXPECT_EQ(water->numChildren(), 0);
}

TEST_F(GnomePoses, HisStepsAreHeardWhileHeGoesAndNoLoopIsLeftBehind) {
    // Keeps pastimes from adding sounds of their own to the channel counts.
    gnome().noIdle = true;
    for (const Ground ground : {Ground::Drevo, Ground::Kov, Ground::Earth}) {
        gnome().moveToWaypoint(1, 14);
        player.wait(0.2);
        gnome().changeKrokSound(ground);
        // Exactly one channel means that the new ground's loop has replaced the old one instead of
        // joining it.
        EXPECT_EQ(engine().mixer().playingChannels(), 1u);
        EXPECT_EQ(rest(), 14);
        player.wait(3);
        EXPECT_EQ(engine().mixer().playingChannels(), 0u);
    }
    gnome().moveToWaypoint(1, 14);
    player.wait(1);
    // Released in mid-walk, he must silence the loop within the call, as no frame runs before the
    // count.
    gnome().release();
    EXPECT_EQ(engine().mixer().playingChannels(), 0u);
}

TEST_F(GnomePoses, NothingThatASceneLeftOnHimReachesTheNext) {
    Skritek& g = gnome();
    g.setColor(0x804020);
    g.setPosition(5, 5);
    g.noIdle = g.mustCrawl = g.waiting = g.isDancePerefered = true;
    g.requirePoseDirection = Directions::DIRECTION_LEFT;
    g.enableReflection(course().emplaceChild<Container>());
    g.emplaceChild<Container>();
    g.addIdleAction("Opras");
    g.addOnWPAction(1, "Stale");
    g.playSoundKroky();
    // This tween belongs to the global scope and not to the scene's, so the end of the scene alone
    // does not stop it. Left running, it would go on fading him in the next level.
    tween(global().scope(), g, 60).alpha(0);

    player.goTo(Course::kLevel);
    EXPECT_THAT(watch(5), Not(Contains("sndOpras")));
    EXPECT_THAT(takeEvents(), Not(Contains("Stale at 1")));
    // The container added above must be gone.
    EXPECT_EQ(g.numChildren(), 1);
    EXPECT_EQ(g.alpha(), 1);
    EXPECT_EQ(g.position(), Point());
    EXPECT_EQ(g.instance()->color(), kWhite);
    EXPECT_FALSE(g.noIdle || g.mustCrawl || g.waiting || g.isDancePerefered || g.requirePoseDirection);
}

TEST_F(GnomePoses, SurvivesBeingReleasedFromInsideAnyCallback) {
    for (const std::string trigger :
         {"leave P1 for 2", "enter Gate", "enter P2", "Play at 2", "FletnaStart2"}) {
        SCOPED_TRACE(trigger);
        // The reference keeps the scene alive after it is unloaded, so that its events can still
        // be read below.
        const Ref<Course> scene = course();
        scene->onEvent = [&](const std::string& event) {
            // Tested before the flute branch, so for the trigger "Play at 2" the scene is unloaded
            // and no playing starts. For "FletnaStart2" the other branch has to start it first.
            if (event == trigger)
                global().unloadScene();
            else if (event == "Play at 2")
                gnome().playFluete();
        };
        gnome().moveToWaypoint(1);
        gnome().walkToAndDo(2, "Play");
        player.wait(10);
        // The trigger must be the last entry: a released gnome may report nothing more.
        ASSERT_EQ(scene->events.back(), trigger);
        EXPECT_FALSE(global().skritek()->instance());
        player.goTo(Course::kLevel);
    }
}

} // namespace
} // namespace q3
