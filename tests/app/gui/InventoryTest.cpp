/*
 * Plays the inventory bar through simulated fingers: items are added by id, picked up, offered to
 * the scene, and given back or removed. The inventory fixture fills the bar with give and takes
 * items out of it with hold; the outcome is read from the item's position, from the events the
 * glade has recorded and from the saved list in states().items. Items glide, so a test waits
 * before it compares a resting place. The recorded events pile up within a test, so checks for an
 * empty list have to come before the first successful offer.
 */
#include "Glade.h"

namespace q3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A stage point where the scene offers an item to "Tree". At this x the bar reaches down to y 100,
// so 300 is well clear of it.
constexpr Point kOnTree{700, 300};
// Sounds while the seed is in a hand, and has to stop when hiding the bar takes the seed away.
constexpr std::string_view kSeedLoop = "Univerzal/SemKurzorLoop01";

class InventoryTest : public GladeTest {
protected:
    // Added without a glide, so a test may read the item's slot straight away.
    static Ref<Item> give(std::string_view id) { return inventory().addItem(id, {}, Motion::AtOnce); }
    static Point onStage(const DisplayObject& object) { return object.localToGlobal({}); }

    /// Takes it by its middle and moves it there.
    void hold(const IItem& item, Point to, int finger = 1) {
        // The finger stays down afterwards; the caller has to release it or end the drag in
        // another way.
        player.hand().press(onStage(item), finger);
        player.hand().move(to, finger);
    }

    // Reads the gnome's present pose from its text description, so it must be asked before that
    // pose is over. The comma keeps a longer pose name that begins with the same letters from
    // matching.
    static bool shakesHead() { return gnome().describe().find("pose Ne,") != std::string::npos; }
};

TEST_F(AppTest, TheBarIsHiddenOnTheTitleAndShownInEveryScene) {
    EXPECT_FALSE(inventory().visible());
    enter("Domek");
    const Point open = inventory().position();
    // While this is set, a newly added item does not bring the bar back: two seconds later it is
    // still up at y -100. Entering the next scene has to clear the flag and restore the old
    // position.
    inventory().isHiddenRequired = true;
    inventory().hide();
    player.addItem(Items::jing);
    player.wait(2);
    EXPECT_EQ(inventory().y(), -100);

    enter("Louka");
    EXPECT_TRUE(inventory().visible());
    EXPECT_EQ(inventory().position(), open);
    EXPECT_FALSE(inventory().isHiddenRequired);
    EXPECT_THAT(states().items, IsEmpty()) << "the Jing-Jang does not leave its vision";
}

TEST_F(InventoryTest, TheRowFillsLeftwardsFromTheFluteAndFollowsAResize) {
    for (const std::string_view id : Items::kCarried)
        give(id);
    for (const PixelSize size : {PixelSize{1920, 1080}, PixelSize{960, 540}}) {
        player.resize(size);
        // The margin shrinks with the width: the bar's x is 1920 - 60 = 1860 at full size and 960
        // - 30 = 930 at half.
        const double scale = size.width / 1920.0;
        EXPECT_DOUBLE_EQ(inventory().x(), size.width - 60 * scale);
        // The right edge of the next entry, negative because the row grows leftwards from the
        // bar's origin. At scale 1 with a flute 100 wide it starts at -110; an entry 80 wide is
        // then centred on -150, and the next right edge is -200.
        double right = -10 * scale - fletna().width();
        for (const std::string_view id : Items::kCarried) {
            const Ref<Item> entry = inventory().getItem(id);
            EXPECT_NEAR(entry->x() + entry->width() / 2, right, 1e-6) << id;
            right -= entry->width() + 10 * scale;
        }
    }
}

TEST_F(InventoryTest, ARefusedItemGlidesBackAndTheGnomeShakesHisHead) {
    const Ref<Item> key = give(Items::klic);
    const Ref<Item> cup = give(Items::salek);
    const Point home = key->position();
    player.wait(0.5);
    // Being held plays the key's movie forward to a later frame, where it stops. Gliding home has
    // to bring it back to exactly this one.
    const int restingFrame = key->movie()->currentFrame();

    hold(*key, kOnTree);
    player.wait(1);
    EXPECT_NEAR((onStage(*key) - kOnTree).length(), 0, 1e-6);
    // The cup was added second and so lay further left; it moves into the slot that the key has
    // left.
    EXPECT_NEAR(cup->x(), home.x, 1) << "the row closes up";
    EXPECT_FALSE(key->movie()->isPlaying());
    EXPECT_GT(key->movie()->currentFrame(), restingFrame);

    player.hand().release(kOnTree, 1);
    EXPECT_THAT(glade().events, ElementsAre("IconKlic on Tree"));
    EXPECT_TRUE(shakesHead());
    player.wait(1);
    EXPECT_EQ(key->position(), home);
    EXPECT_EQ(key->movie()->currentFrame(), restingFrame);
    EXPECT_FALSE(key->movie()->isPlaying());
}

TEST_F(InventoryTest, AnAcceptedItemStaysUntilTheSceneGivesItBack) {
    const Ref<Item> knife = give(Items::kudla);
    const Point home = knife->position();
    player.drop(Items::kudla, "Tree");
    // The knife is reported when it is picked up and again when it is dropped. The key in the test
    // above is reported for the drop alone.
    EXPECT_THAT(glade().events, ElementsAre("took IconKudla", "IconKudla on Tree"));
    EXPECT_FALSE(shakesHead());
    EXPECT_FALSE(inventory().isDraggingItemByName(Items::kudla));

    const Point dropped = knife->position();
    // The knife now belongs to the scene, so hiding the bar must not send it home as it does with
    // an item still in a hand.
    inventory().hide();
    player.wait(1);
    EXPECT_EQ(knife->position(), dropped);

    // A scene may have hidden the item while using it. releaseItem starts it from the gnome, in
    // the bar's own coordinates, and has to make it visible again on its way to the slot.
    knife->setVisible(false);
    inventory().releaseItem(Items::kudla);
    EXPECT_EQ(knife->position(), gnome().getPosition(inventory()));
    player.wait(0.5);
    EXPECT_TRUE(knife->visible());
    EXPECT_EQ(knife->position(), home);
}

TEST_F(InventoryTest, NothingIsOfferedOverTheBarOrWithoutControlOrWhenTheWindowLosesTheTouch) {
    const Ref<Item> key = give(Items::klic);
    const Point home = key->position();
    // The head is checked before the wait, while a refusal would still show in the pose; the wait
    // then gives the glide time to end.
    const auto expectBackQuietly = [&](const char* why) {
        EXPECT_THAT(glade().events, IsEmpty()) << why;
        EXPECT_FALSE(shakesHead()) << why;
        player.wait(0.6);
        EXPECT_EQ(key->position(), home) << why;
    };
    // The last row of pixels that counts as the bar; the drag to y 101 at the end of this test is
    // offered to the tree.
    player.drag(*key, {700, 100});
    expectBackQuietly("over the bar");

    gnome().setEnabled(false);
    player.drag(*key, kOnTree);
    expectBackQuietly("gnome disabled");
    gnome().setEnabled(true);

    hold(*key, kOnTree);
    player.game().window().post(WindowNotice::FocusLost);
    // The finger is not released here. The posted notice needs a frame to be handled before the
    // key is let go.
    player.waitFrames(2);
    expectBackQuietly("focus lost");

    player.drag(*key, {700, 101});
    EXPECT_THAT(glade().events, ElementsAre("IconKlic on Tree"));
}

TEST_F(InventoryTest, AThingPulledOutOfTheSceneTakesNoSlotUntilItIsHandedBack) {
    const Ref<Item> key = give(Items::klic);
    // addItem takes a position in the bar's coordinates, so the stage point has to be converted.
    const Point inHand = inventory().globalToLocal(kOnTree);
    const Ref<Item> cup = inventory().addItem(Items::salek, inHand, Motion::AtOnce, Row::Leave, Grip::Held);
    // Arranging must pass over the held cup; if it were given a slot, it would be pulled out of
    // the hand.
    inventory().arrangeItems(Motion::AtOnce);
    EXPECT_EQ(cup->position(), inHand);
    EXPECT_TRUE(inventory().isDraggingItemByName(Items::salek));

    inventory().releaseItemDraggedByName(Items::salek);
    player.wait(0.6);
    EXPECT_FALSE(inventory().isDraggingItem(*cup));
    EXPECT_EQ(cup->y(), 0);
    EXPECT_LT(cup->x(), key->x());
}

TEST_F(InventoryTest, EachEntryAnswersOnlyToTheFingerThatTookIt) {
    const Ref<Item> knife = give(Items::kudla);
    const Ref<Item> key = give(Items::klic);
    hold(*key, {300, 600}, 1);
    hold(*knife, kOnTree, 2);
    // A third finger presses the knife that the second already holds. The glade hears of that
    // press too, but lifting the third finger neither offers the knife nor lets it go.
    hold(*knife, kOnTree, 3);
    player.hand().release(kOnTree, 3);
    player.hand().release(kOnTree, 2);
    EXPECT_THAT(glade().events, ElementsAre("took IconKudla", "took IconKudla", "IconKudla on Tree"));
    EXPECT_TRUE(inventory().isDraggingItem(*key));
    EXPECT_NEAR((onStage(*key) - Point{300, 600}).length(), 0, 1e-6);
}

TEST_F(InventoryTest, HidingTakesEverythingOutOfThePlayersHands) {
    const Ref<Item> seed = give(Items::sem);
    const Point home = seed->position();
    hold(*seed, kOnTree, 1);
    hold(fletna(), {300, 600}, 2);
    EXPECT_TRUE(atmoLoops().isAtmoLoop(kSeedLoop));

    inventory().hide();
    // The finger comes up over the tree after the seed has been taken from it, so nothing may be
    // offered.
    player.hand().release(kOnTree, 1);
    player.wait(1);
    EXPECT_THAT(glade().events, IsEmpty());
    EXPECT_FALSE(atmoLoops().isAtmoLoop(kSeedLoop));
    EXPECT_EQ(seed->position(), home);
    // The flute has no slot in the row; it returns to its own baseX.
    EXPECT_EQ(fletna().position(), (Point{fletna().baseX, 0}));
}

TEST_F(InventoryTest, RemovingKeepsTheSavedListInStepAndFreesTheEntries) {
    const Ref<Item> first = give(Items::plodA);
    const Ref<Item> key = give(Items::klic);
    const Ref<Item> second = give(Items::plodA);
    // With two entries of the same id, a lookup by name finds the later one.
    EXPECT_EQ(inventory().getItem(Items::plodA), second);

    const Point slot = key->position();
    // Naming the entry picks out the first of the two, so the lookup still finds the second and
    // one "IconPlodA" stays saved.
    inventory().removeItem(Items::plodA, Motion::Animated, first.get());
    EXPECT_THAT(states().items, testing::UnorderedElementsAre("IconPlodA", "IconKlic"));
    EXPECT_EQ(inventory().getItem(Items::plodA), second);
    player.wait(0.5);
    // The entry stays on the stage while it vanishes but can no longer be touched.
    EXPECT_TRUE(first->onStage() && !first->touchable());
    player.wait(0.6);
    // The test's own reference is the last one left.
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(key->position(), slot) << "the gap stays";

    give(Items::plodA);
    // One copy is in a hand when both are removed, so the release that follows finds nothing to
    // drop.
    hold(*second, kOnTree);
    inventory().removeAllByName(Items::plodA);
    player.hand().release(kOnTree, 1);
    EXPECT_THAT(states().items, ElementsAre("IconKlic"));
    EXPECT_FALSE(inventory().isDraggingItemByName(Items::plodA));
    EXPECT_EQ(inventory().numChildren(), 2);

    // An unknown id has to be refused before it gets into the saved list.
    EXPECT_THROW(inventory().addItem("IconNic"), Error);
    EXPECT_THAT(states().items, ElementsAre("IconKlic"));
}

} // namespace
} // namespace q3
