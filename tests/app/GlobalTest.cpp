/*
 * Checks the game-wide services against a running Yard: autosaves, achievements, the vessel's
 * ring, music and stem mixes. The fixture counts each autosave that falls due, and saves() returns
 * that count and resets it, so a test calls it once to drop what entering a level has caused and
 * again to read the result. What reaches the scene is read from the yard's `heard`, which enter()
 * empties.
 */
#include "AppTest.h"
#include "assets/registry/Registries.h"
#include "game/core/Autosaver.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/StemMixer.h"
#include "game/core/sound/StemPolicy.h"

namespace q3 {
namespace {

using testing::ElementsAre;

class GlobalTest : public AppTest {
protected:
    GlobalTest() {
        global().autosaver().due.connect(mScope, [this] { ++mSaves; });
    }

    /// Since the last call.
    int saves() { return std::exchange(mSaves, 0); }

private:
    int mSaves = 0;
    // Declared after mSaves and so destroyed before it, as the connection bound to this scope
    // counts into mSaves.
    Scope mScope;
};

TEST_F(GlobalTest, OnlyForcedAutosavesIgnoreSpacingAndFades) {
    enter("Domek");
    // Entering has just saved, which is what makes the next unforced save come too soon.
    EXPECT_GT(saves(), 0);
    global().autosave();
    EXPECT_EQ(saves(), 0) << "too soon";
    global().autosave(Autosave::Forced);
    EXPECT_EQ(saves(), 1);

    global().zatmeni(Fade::ToBlack, 0);
    // Long enough to use up the spacing, so that only the darkness can hold the next save back.
    // Once the fade is undone, the same call goes through without a further wait.
    player.wait(6);
    global().autosave();
    EXPECT_EQ(saves(), 0) << "in the dark";
    global().zatmeni(Fade::FromBlack, 0);
    global().autosave();
    EXPECT_EQ(saves(), 1);
}

TEST_F(GlobalTest, NothingIsAutosavedInSpaceOrBetweenLevels) {
    enter("Domek");
    saves();
    global().loadScene("Vesmir");
    // Asked while the change of level is still under way; the second request comes after arrival.
    // Both are forced, so neither spacing nor a fade explains the missing saves.
    global().autosave(Autosave::Forced);
    player.waitForLevel("Vesmir");
    global().autosave(Autosave::Forced);
    EXPECT_EQ(saves(), 0);
}

TEST_F(GlobalTest, MinimisingAndClosingAutosave) {
    enter("Domek");
    for (const WindowNotice notice : {WindowNotice::Minimized, WindowNotice::CloseRequested}) {
        // While the game is paused the gnome cannot save by idling.
        engine().setPaused(true);
        // Lets the spacing run out under pause. The count is then cleared, so that the one save
        // found below belongs to the notice.
        player.wait(6);
        engine().setPaused(false);
        saves();
        player.game().window().post(notice);
        player.waitFrames(1);
        EXPECT_EQ(saves(), 1);
    }
    EXPECT_TRUE(engine().quitting());
}

TEST_F(GlobalTest, AnAchievementIsGrantedAndSavedOnce) {
    enter("Domek");
    saves();
    EXPECT_TRUE(global().addAchievement("Kvitky", yard(), {}, {0, -100}));
    EXPECT_FALSE(global().addAchievement("Kvitky", yard(), {}, {0, -100}));
    EXPECT_THAT(states().achievements, ElementsAre("Kvitky"));
    EXPECT_EQ(saves(), 1);
}

TEST_F(GlobalTest, TheVesselsRingIsFittedAndAllElseReachesTheScene) {
    enter("Domek");
    for (const bool worn : {false, true}) {
        // The state is set before the vessel is added, since its parts are fitted as they come up.
        // With the ring worn "UfoPr" shows frame 2, without it frame 1, and neither name of the
        // ring is passed to the yard.
        states().Chram.ufoPrsten = worn;
        yard().heard.clear();
        const auto vessel = yard().addAnimation(yard(), "Lod", {}).cast<Container>();
        player.wait(0.5);
        EXPECT_EQ(vessel->childByName("UfoPr").cast<TimelineMovie>()->currentFrame(), worn ? 2 : 1);
        EXPECT_EQ(vessel->childByName("UfoPrDraty")->visible(), worn);
        EXPECT_EQ(vessel->childByName("ADDeff")->blendMode(), BlendMode::Add);
        EXPECT_THAT(yard().heard, ElementsAre("Kormidlo", "Otoceno"));
        vessel->removeAndDispose();
    }
}

TEST_F(GlobalTest, TheGardensFitTheRingThemselves) {
    enter("Domek");
    // Only the name of the level changes; the yard stays loaded. That is enough for the ring's
    // parts to be reported to the scene, and the name is put back at the end.
    global().setCurrentLevel("Zahrady");
    const auto vessel = yard().addAnimation(yard(), "Lod", {}).cast<Container>();
    player.wait(0.1);
    EXPECT_TRUE(vessel->childByName("UfoPrDraty")->visible());
    EXPECT_THAT(yard().heard, testing::IsSupersetOf({"UfoPr", "UfoPrDraty"}));
    global().setCurrentLevel("Domek");
}

TEST_F(GlobalTest, TheSceneHearsOfTheMusic) {
    enter("Domek");
    global().music().playMusic("Domek/Hudba");
    // The delay is in milliseconds, the wait below in seconds.
    global().music().delayMusic(5000);
    player.wait(5.1);
    EXPECT_THAT(yard().heard, ElementsAre("Domek/Hudba", "continue"));

    // Starts a second pause and leaves before its five seconds are over; the ten seconds in the
    // next scene would show a leftover "continue".
    global().music().delayMusic(5000);
    enter("Pahyl");
    player.wait(10);
    EXPECT_THAT(yard().heard, testing::Not(testing::Contains("continue"))) << "a pause ends with its scene";
}

/// Begins the finale at the first loop end, and leaves the labels to the default.
class FinaleAtOnce final : public StemPolicy {
    bool finaleAtLoopEnd(StemMixer& /*mixer*/) override { return true; }
};

TEST_F(GlobalTest, AStemMixSendsItsLabelsToTheCurrentScene) {
    enter("Domek");
    auto& blocks = assets().registries().blocks;
    // One request's worth of frames at four bytes each, and a finale of ten, so both labels come
    // well within the half second.
    blocks["Domek/Stem"] = make<TimelineMemoryBlock>(Bytes(4 * kStemRequestFrames));
    blocks["Domek/Finale"] = make<TimelineMemoryBlock>(Bytes(4 * 10));
    // Policy and scope stand before the mixer that is given them, and so outlive it.
    FinaleAtOnce policy;
    Scope scope;
    StemMixer mixer(
        scope,
        {.stems = {"Domek/Stem"}, .finale = "Domek/Finale", .finaleStarts = "Begins", .finaleUsedUp = "Done"},
        policy);
    mixer.play();
    player.wait(0.5);
    EXPECT_THAT(yard().heard, ElementsAre("Begins", "Done"));
}

TEST_F(GlobalTest, AStoredMusicWaitsForTheFirstSceneWhosePacksHoldIt) {
    states().musicName = "Domek/Hudba";
    states().musicVolume = 0.5;
    states().musicStart = 1000;
    enter("Louka");
    EXPECT_NE(global().music().currentMusicName(), "Domek/Hudba");
    // Still stored, as it could not be played here. In "Domek" it starts with its volume and from
    // its position, and the stored name is emptied.
    EXPECT_EQ(states().musicName, "Domek/Hudba");

    enter("Domek");
    EXPECT_EQ(global().music().currentMusicName(), "Domek/Hudba");
    EXPECT_EQ(global().music().currentMusicVolume(), 0.5);
    EXPECT_GE(global().music().currentMusic()->position(), 1000);
    EXPECT_EQ(states().musicName, "");
}

} // namespace
} // namespace q3
