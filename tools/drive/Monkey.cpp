/*
 * Drives the running game with random taps, drags, keys, resizes, saves and loads, sent through a
 * Player. play repeats act, which draws one habit by weight, and then lets a random number of
 * frames pass; regainControl leaves act aside and only waits and pokes. Touches are aimed by
 * onHotspot, onItem and dropPoint, which look at the scene as it is at that moment. All draws come
 * from the one mRandom, so adding or reordering a draw changes what follows for a given seed.
 */
#include "drive/Monkey.h"

#include "drive/Player.h"
#include "drive/Sight.h"
#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/gnome/Skritek.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/saves/SaveScreen.h"
#include "game/saves/SaveSlots.h"
#include "state/Items.h"
#include "state/States.h"

namespace q3 {

namespace {

constexpr Key kKeys[] = {Key::Escape,   Key::Back, Key::Zero, Key::F,     Key::Space, Key::PageUp,
                         Key::PageDown, Key::Left, Key::Up,   Key::Right, Key::Down};
/// Few, so that a load mostly finds a save.
constexpr int kSlots[] = {1, 2, 3};
constexpr PixelSize kSizes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2560, 1080},
                                {3840, 2160}, {600, 900},  {320, 40}};

constexpr int kFramesBetweenPokes = 120;
constexpr int kFramesBetweenHands = 30;

} // namespace

void Monkey::play(int frames) {
    const std::int64_t end = engine().frame() + frames;
    while (engine().frame() < end && engine().fatalError().empty()) {
        act();
        if (HeadlessWindow& window = mPlayer.game().window(); window.question())
            window.answer(Answer::No);
        // Mostly hasty, to catch things half done; sometimes patient, to let them finish.
        const std::int64_t pause = mRandom.below(mRandom.chance(0.2) ? 240 : 20);
        // Cut short so that the pause does not overrun the end: with 10 frames left, a drawn pause
        // of 15 becomes 10.
        mPlayer.waitFrames(static_cast<int>(std::min(pause, end - engine().frame())));
    }
}

bool Monkey::regainControl(double seconds, const std::function<bool()>& inControl) {
    const auto regained = [&] { return mPlayer.hasControlOrNoGnome() || (inControl && inControl()); };
    const int frames = framesIn(seconds);
    // Control is tested before each frame, so none is spent if he has it already. Counting from 1
    // puts the first poke after 120 frames, not at once, which gives a running script time to end
    // by itself.
    for (int frame = 1; frame <= frames && !regained(); ++frame) {
        mPlayer.waitFrames(1);
        if (frame % kFramesBetweenPokes == 0)
            poke();
    }
    return regained();
}

/// A close-up or a bed is left only by a touch.
void Monkey::poke() {
    global().guiMenu()->close(Motion::AtOnce);
    mRandom.chance(0.7) ? tapHotspot() : tapAnywhere();
}

void Monkey::act() {
    struct Habit {
        // The shares add up to 100, the range of the roll. With less, some rolls would do nothing;
        // with more, the last habits would come up too seldom or never.
        int percent;
        void (Monkey::*action)();
    };
    static constexpr Habit kHabits[] = {
        {34, &Monkey::tapHotspot}, {4, &Monkey::tapTwice},    {8, &Monkey::useBothHands},
        {3, &Monkey::useSlot},     {8, &Monkey::tapAnywhere}, {12, &Monkey::drag},
        {3, &Monkey::pinch},       {3, &Monkey::turnWheel},   {14, &Monkey::dropItem},
        {6, &Monkey::pressKey},    {2, &Monkey::resize},      {2, &Monkey::save},
        {1, &Monkey::load},
    };
    // Left to chance, the menu would hide the scene for most of the time.
    if (Menu& menu = *global().guiMenu(); menu.isOpen() && mRandom.chance(0.5))
        return tryTap(menu.btnHvezda());
    int roll = mRandom.below(100);
    for (const Habit& habit : kHabits) {
        // Each share is taken off until the roll falls below zero: 40 becomes 6, 2 and then -6,
        // which chooses useBothHands.
        roll -= habit.percent;
        if (roll < 0)
            return (this->*habit.action)();
    }
}

void Monkey::tapHotspot() {
    mPlayer.hand().tap(onHotspot());
}

void Monkey::tapAnywhere() {
    mPlayer.hand().tap(anywhere());
}

void Monkey::drag() {
    mPlayer.hand().drag({onHotspot(), anywhere(), anywhere()}, mRandom.between(0.05, 0.6));
}

void Monkey::pinch() {
    const Point centre = onHotspot();
    const double from = mRandom.between(20, 500);
    mPlayer.hand().pinch(centre, from, mRandom.between(20, 500));
}

void Monkey::turnWheel() {
    // below(7) gives 0 to 6, so the wheel turns by -9 to 9 in steps of 3, and sometimes by
    // nothing.
    mPlayer.hand().wheel(3 * (mRandom.below(7) - 3));
}

void Monkey::tapTwice() {
    const Point point = onHotspot();
    mPlayer.hand().tap(point);
    mPlayer.waitFrames(mRandom.below(kFramesBetweenHands));
    mPlayer.hand().tap(point);
}

/// One finger holds a hotspot or an item while the other hand taps, and lets go in the middle of what
/// follows.
void Monkey::useBothHands() {
    constexpr int kFinger = 1;
    Hand& hand = mPlayer.hand();
    const bool carrying = mRandom.chance(0.5);
    const Point start = carrying ? onItem() : onHotspot();
    hand.press(start, kFinger);
    tapHotspot();
    mPlayer.waitFrames(mRandom.below(kFramesBetweenHands));
    // Chosen only now, since the tap and the pause may have changed the scene. A finger that
    // carries nothing lifts where it came down.
    const Point end = carrying ? dropPoint() : start;
    hand.move(end, kFinger);
    hand.release(end, kFinger);
}

void Monkey::dropItem() {
    mPlayer.hand().drag({onItem(), dropPoint()}, 0.15);
}

/// Saves into one of a few slots, or loads or deletes what it holds.
void Monkey::useSlot() {
    Menu& menu = *global().guiMenu();
    const SaveSlot& slot = menu.saveScreen().slot(SlotStore::kFirstPlayerSlot + mRandom.below(3));
    const bool saved = global().saveSlots().store().find(slot.slot());
    // An empty slot can only be saved into. A filled one is loaded six times in ten and otherwise
    // deleted, by the cross on the saving tab.
    const bool load = saved && mRandom.chance(0.6);
    if (!menu.isOpen())
        tryTap(menu.btnHvezda());
    tryTap(mPlayer.object(load ? Menu::MENU_LOAD : Menu::MENU_SAVE));
    tryTap(saved && !load ? slot.cross() : slot.thumbnail());
    if (saved)
        tryTap(mPlayer.object(load ? "btnOKLoad" : "btnOKDelete"));
}

void Monkey::pressKey() {
    mPlayer.key(pick(kKeys));
}

void Monkey::resize() {
    mPlayer.resize(pick(kSizes));
}

void Monkey::save() {
    if (global().currentScene())
        global().saveSlots().saveToSlot(pick(kSlots));
}

void Monkey::load() {
    const int slot = mRandom.chance(0.3) ? SlotStore::kResumeSlot : pick(kSlots);
    global().saveSlots().loadFromSlot(slot, SaveSlots::Load::AfterFade);
}

void Monkey::tryTap(const DisplayObject& object) {
    // An object out of reach is skipped without waiting, whereas Player's reach would pan and
    // finally give up.
    if (const std::optional<Point> point = findTouchPoint(object)) {
        mPlayer.hand().tap(*point);
        mPlayer.wait(0.25);
    }
}

Point Monkey::anywhere() {
    const Point size = engine().stage().size();
    return {mRandom.between(0, size.x), mRandom.between(0, size.y)};
}

Point Monkey::onItem() {
    std::vector<std::string> items = states().items;
    // Added to a copy, so that pick has something to choose even when states() lists no items.
    items.emplace_back(Items::fletna);
    const DisplayObject* icon = findItem(pick(items));
    return (icon ? findTouchPoint(*icon) : std::nullopt).value_or(anywhere());
}

Point Monkey::dropPoint() {
    const Ref<Skritek>& gnome = global().skritek();
    return gnome && gnome->onStage() && mRandom.chance(0.3) ? gnome->getPosition(engine().stage())
                                                            : onHotspot();
}

Point Monkey::onHotspot() {
    const std::vector<std::string> names = enabledHotspots();
    // pick must not be given an empty list, since it has no element to return.
    const std::optional<Point> point =
        names.empty() ? std::nullopt : findTouchPoint(mPlayer.hotspot(pick(names)));
    return point.value_or(anywhere());
}

} // namespace q3
