/*
 * Checks how the gnome listens to and plays the flute: walking to the spot, turning, taking the
 * flute from its button, and ending by time, by the scene or by an order. The tests start a flute
 * call directly or from onEvent, then compare the exact list of events. Since takeEvents() empties
 * that list, each comparison covers just what happened since the one before.
 */
#include "CourseTest.h"
#include "engine/Engine.h"
#include "game/gui/Fletna.h"

namespace q3 {
namespace {

using namespace Directions;
using testing::ElementsAre;
using testing::IsEmpty;

using GnomeFlute = CourseTest;

TEST_F(GnomeFlute, RunsToTheSpotListensAndThenPlays) {
    // The scene has to answer the action at the waypoint with the flute call itself, so the
    // handler must be in place before he is sent there.
    course().onEvent = [&](const std::string& event) {
        if (event == "ListenFluete at 0")
            gnome().listenFluete(DIRECTION_UP, DIRECTION_RIGHT, 1000);
        else if (event == "PlayFluete at 0")
            gnome().playFluete(2000, DIRECTION_DOWN, DIRECTION_LEFT);
    };
    EXPECT_FALSE(gnome().flueteStandingAt(0, false));
    waitFor("ListenFluete at 0");
    const double start = engine().now();
    waitFor("listening ends at 0");
    EXPECT_GE(engine().now() - start, 2000) << "a second more, since he had to turn";
    EXPECT_EQ(gnome().poseDirection(), DIRECTION_RIGHT);
    waitFor("listened at 0");
    EXPECT_FALSE(gnome().forceRun());
    EXPECT_THAT(takeEvents(), ElementsAre("leave P1 for 0", "enter P0", "ListenFluete at 0", "NaslouchaStart",
                                          "listening ends at 0", "listened at 0"));

    // He already stands on 0, so the answer is true and no walk precedes the action. The second
    // argument chose ListenFluete when false and chooses PlayFluete now.
    EXPECT_TRUE(gnome().flueteStandingAt(0, true));
    gnome().setEnabled(false); // as scenes do: the turn then ends in a breath
    waitFor("played at 0");
    EXPECT_THAT(takeEvents(), ElementsAre("PlayFluete at 0", "FletnaStart", "FletnaStart2", "played at 0"));
    EXPECT_EQ(rest(), 0);
}

TEST_F(GnomeFlute, TakesTheFluteFromItsButtonWithItsGlowAndGivesItBack) {
    const Ref<Fletna> button = global().guiFletna();
    const auto shown = [&] { return button->visible() && button->alpha() > 0; };
    button->setGlow(true);
    gnome().playFluete(3000, 0, DIRECTION_RIGHT);
    player.wait(2);
    EXPECT_EQ(gnome().instance()->id(), "FletnaZare");
    EXPECT_FALSE(shown());
    waitFor("played at 1");
    player.wait(2);
    EXPECT_TRUE(shown());

    order(2);
    EXPECT_FALSE(button->isGlowing());
    EXPECT_EQ(rest(), 2);
    // He already faces this way, so no turn delays the flute and its sheet shows without a frame
    // passing. With the glow put out by the order, it is Fletna instead of FletnaZare.
    gnome().playFluete(3000, 0, gnome().poseDirection());
    EXPECT_EQ(gnome().instance()->id(), "Fletna");
}

TEST_F(GnomeFlute, PlaysAlongAfterListeningAndEndsAsAfterPlaying) {
    gnome().listenFluete(DIRECTION_UP_ONLY, DIRECTION_RIGHT, 3000, 6000);
    player.waitUntil("he plays", [&] { return gnome().isPlayingOnFlute(); });
    waitFor("played at 1");
    // The exact list also proves that neither "listening ends at 1" nor "listened at 1" is
    // reported when listening passes into playing.
    EXPECT_THAT(takeEvents(), ElementsAre("NaslouchaStart", "played at 1"));
}

TEST_F(GnomeFlute, ListeningIsCutShortByTheSceneAtALoopsEndOrByAnOrderAtOnce) {
    gnome().listenFluete(0, DIRECTION_RIGHT, Skritek::kEndless, 1000);
    player.wait(20);
    // Takes effect later: the list read right after this call holds no ending yet, and both
    // closing events arrive while he comes to rest.
    gnome().stopListening();
    EXPECT_THAT(takeEvents(), ElementsAre("NaslouchaStart"));
    EXPECT_EQ(rest(), 1);
    EXPECT_THAT(takeEvents(), ElementsAre("listening ends at 1", "listened at 1"));

    gnome().listenFluete(0, DIRECTION_RIGHT, Skritek::kEndless);
    waitFor("NaslouchaStart");
    order(2);
    // An order, in contrast, ends the listening within the call. It is used up by that, so he
    // stays on 1 instead of walking to 2.
    EXPECT_THAT(takeEvents(), ElementsAre("NaslouchaStart", "listening ends at 1"));
    EXPECT_EQ(rest(), 1);
    EXPECT_THAT(takeEvents(), ElementsAre("listened at 1"));
}

TEST_F(GnomeFlute, AnOrderEndsThePlayingAndThenHeWalksButNothingInterruptsRaisingTheFlute) {
    gnome().playFluete(Skritek::kEndless, 0, DIRECTION_RIGHT);
    // Both calls come before the flute is up and must be ignored: he is still playing five seconds
    // after FletnaStart2.
    gnome().onSensorPressed(0, Order::Forced);
    gnome().ne();
    waitFor("FletnaStart2");
    takeEvents();
    player.wait(5);
    order(2);
    // Nothing is reported at the moment of the order. He first finishes with "played at 1" and
    // then walks to 2 without a second order.
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(rest(), 2);
    EXPECT_THAT(takeEvents(),
                ElementsAre("played at 1", "leave P1 for 2", "enter Gate", "leave Gate for 2", "enter P2"));
}

} // namespace
} // namespace q3
