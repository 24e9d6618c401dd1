/*
 * Follows an OwnedChannel from before its first sound to the end of its owner. Playing loops a
 * sound and replaces the one before it, while closing the scope or destroying the object ends it.
 * The level at the mixer's output shows each fade.
 */
#include "game/core/sound/OwnedChannel.h"

#include "SoundServiceTest.h"
#include "game/core/sound/Sounds.h"

namespace q3 {
namespace {

class OwnedChannelTest : public SoundServiceTest {
protected:
    OwnedChannelTest() {
        addSound("Long", 0.5);
        addSound("Wind", 0.25, 0.3);
    }

    Sounds mSounds;
};

TEST_F(OwnedChannelTest, IsSafeBeforeItPlaysAndLoopsUntilItsScopeCloses) {
    Scope part(mScope);
    OwnedChannel loop(part, mSounds, 1);
    loop.fadeTo(0.5, 1);
    loop.stop(1);
    EXPECT_FALSE(loop.playing());
    EXPECT_FALSE(loop.channel());
    EXPECT_EQ(loop.volume(), 0);

    loop.play("Wind", 1, 1);
    // Wind lasts only 0.3 s, so any level at this point already proves the loop.
    EXPECT_FLOAT_EQ(levelAfter(0.5), 0.125);
    stepSeconds(2);
    EXPECT_EQ(level(), 0.25);
    loop.fadeTo(0.5);
    EXPECT_EQ(loop.volume(), 0.5);
    EXPECT_EQ(level(), 0.125);

    // Closing fades over the 1 s given to the constructor, so half a second later 0.125 has
    // halved.
    part.close();
    EXPECT_FLOAT_EQ(levelAfter(0.5), 0.0625);
    stepSeconds(0.6);
    EXPECT_FALSE(loop.playing());
    // A closed scope starts nothing.
    loop.play("Wind");
    EXPECT_FALSE(loop.playing());
}

TEST_F(OwnedChannelTest, ANewSoundReplacesTheOldAndAMissingOneLeavesNone) {
    mSounds.setGlobalVolume(0.5);
    // The optional lets the test destroy the channel at a chosen moment; with a fade time of 0 the
    // sound stops at once.
    std::optional<OwnedChannel> loop(std::in_place, mScope, mSounds, 0);
    loop->play("Long");
    const Ref<SoundChannel> first = loop->channel();
    loop->play("Wind", 0.5);
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(level(), 0.0625);
    loop->play("Absent");
    EXPECT_FALSE(loop->playing());

    loop->play("Long");
    const Ref<SoundChannel> last = loop->channel();
    loop.reset();
    EXPECT_FALSE(last->playing());
}

} // namespace
} // namespace q3
