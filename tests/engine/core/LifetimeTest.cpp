/*
 * Checks who keeps what alive, and when work stops, as scopes close, objects are disposed and
 * handlers end themselves or fail. Handlers are registered in a scope, frames are stepped, and the
 * tests then compare call counts with the number of live display objects or of allocations. A live
 * count that returns to its starting value shows that the handlers and the objects they captured
 * are gone. The last test covers reading and writing bytes.
 */
#include "engine/core/ByteReader.h"
#include "engine/core/ByteWriter.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/time/Delay.h"
#include "engine/time/Ticker.h"
#include "engine/time/Tween.h"
#include "probe/AllocationCounter.h"
#include "support/EngineTest.h"

#include <vector>

namespace q3 {

namespace {

using Lifetime = EngineTest;

/// Disposes and drops itself from inside its own advance, then goes on using its members.
struct SelfEnding : Container {
    explicit SelfEnding(int& advances)
        : ticker(*this, [this, &advances](double) {
              // The stage holds the only lasting reference to this object, so the call may drop
              // the last one. The next line still uses the captures and ownCount, so both the
              // object and this handler must survive until the handler returns.
              removeAndDispose();
              advances += ++ownCount;
          }) {
        ticker.start(scope());
    }

    Ticker ticker;
    int ownCount = 0;
};

} // namespace

TEST_F(Lifetime, AnEmptyOrMistypedHandleThrows) {
    const Ref<DisplayObject> empty;
    EXPECT_THROW(empty->dispose(), Error);
    const Ref<DisplayObject> quad = make<Quad>(1, 1);
    EXPECT_FALSE(quad.as<Container>());
    EXPECT_THROW((void)quad.cast<Container>(), Error);
}

TEST_F(Lifetime, ClosingAScopeEndsEveryKindOfWorkAndFreesWhatItHeld) {
    const int before = DisplayObject::liveCount();
    int calls = 0;
    Scope nested(mScope);
    Callback<> callback;
    const auto registerAll = [&] {
        const auto quad = make<Quad>(1, 1);
        // Each copy of this handler holds a reference to the quad, so a single one left behind
        // anywhere would keep the quad alive and show up in liveCount().
        const auto count = [&calls, quad](auto...) { ++calls; };
        delayCall(nested, 0, count);
        setTimeout(nested, 0, count);
        tween(nested, *quad, 0).alpha(0).then(count);
        engine().enterFrame.connect(nested, count);
        callback.set(nested, count);
    };
    registerAll();
    // Closing the outer scope must close the nested one too, and a closed scope must drop what is
    // registered in it afterwards instead of keeping it.
    mScope.close();
    registerAll(); // as a handler would that was running during the unload
    step(2);
    callback();

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine().scheduler().size() + engine().timers().size(), 0U);
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(Lifetime, AHandlerSetAgainAfterTheLastOneEndedAllocatesNothingAndOnlyTheNewOneIsHeard) {
    Signal<int> signal;
    Callback<int> callback;
    std::vector<int> heard;
    heard.reserve(8);
    const auto connect = [&](int tag) {
        callback.set(mScope, [&heard, tag](int value) { heard.push_back(tag * 100 + value); });
        return signal.connect(mScope, [&heard, tag](int value) { heard.push_back(tag * 10 + value); });
    };
    connect(0).cancel();
    connect(1).cancel(); // the signal has made room for a spent listener
    // Counting starts after two rounds, since the first ones may still allocate; from here on, the
    // place of an ended listener has to be reused.
    const AllocationCounter again;
    TaskHandle second = connect(2);
    EXPECT_EQ(again.count(), 0);

    // One that is still held is left alone: cancelling it later must not end its successor.
    TaskHandle held = second;
    second.cancel();
    const TaskHandle third = connect(3);
    held.cancel();
    signal.emit(4);
    callback(5);
    // 34 is 3 * 10 + 4 from the signal and 305 is 3 * 100 + 5 from the callback. The earlier
    // listeners were cancelled, and each set() replaced the callback before it.
    EXPECT_EQ(heard, (std::vector<int>{34, 305}));
    EXPECT_TRUE(third.active());
}

TEST_F(Lifetime, AnObjectMayEndItselfInsideItsOwnHandler) {
    const int before = DisplayObject::liveCount();
    int advances = 0;
    engine().stage().addChild(make<SelfEnding>(advances));
    auto* quad = engine().stage().emplaceChild<Quad>(1, 1).get();
    quad->onEnterFrame(mScope, [&advances, quad, text = std::string(100, 'x')](double) {
        quad->removeAndDispose();
        advances += static_cast<int>(text.size() + quad->name().size());
    });
    step(3);
    // SelfEnding adds 1 and the quad adds 100 for its text and 0 for its empty name. Each does so
    // in one frame of the three, as both have left the stage by the next.
    EXPECT_EQ(advances, 101);
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(Lifetime, DisposalIsRepeatableEndsTweensAndSparesSharedChildren) {
    const auto layer = engine().stage().emplaceChild<Container>();
    const auto own = layer->emplaceChild<Quad>(1, 1);
    const auto shared = layer->emplaceChild<Quad>(1, 1);
    shared->markShared();
    tween(mScope, *own, 1).x(60);
    tween(mScope, *shared, 1).x(60);
    layer->dispose();
    layer->dispose();
    // A disposed object that is still held can take new work in its scope. Its old tween is gone,
    // so x stays 0 while y reaches 5.
    tween(own->scope(), *own, 1).y(5);
    stepSeconds(1);

    EXPECT_EQ(own->position(), (Point{0, 5}));
    EXPECT_EQ(shared->x(), 60);
    EXPECT_EQ(shared->parent(), nullptr);
}

TEST_F(Lifetime, AChildDoesNotKeepItsParent) {
    auto parent = make<Container>();
    const auto child = parent->emplaceChild<Quad>(1, 1);
    parent = nullptr;
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Lifetime, AnErrorEndsOneHandlerAndTheFrameGoesOn) {
    int calls = 0;
    engine().enterFrame.connect(mScope, [](double) { fail("first"); });
    engine().enterFrame.connect(mScope, [&](double) { ++calls; });
    delayCall(mScope, 0, [] { fail("second"); });
    delayCall(mScope, 0, [&] { ++calls; });
    step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(engine().errors().take(), (std::vector<std::string>{"first", "second"}));
}

TEST(ByteReader, ReadsLittleEndianAndNeverPassesTheEnd) {
    const Bytes bytes{0x34, 0x12, 0xFE, 0xFF, 2, 0, 'o', 'k', 9, 0, 'x'};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.u16(), 0x1234);
    EXPECT_EQ(reader.s16(), -2);
    EXPECT_EQ(reader.text(), "ok");
    // The product of count and size wraps round to 0 here, so a check that simply multiplied them
    // would let this pass.
    EXPECT_THROW(reader.require(SIZE_MAX / 2 + 1, 2), Error);
    // The length says 9 but a single byte follows it.
    EXPECT_THROW(reader.text(), Error);
    EXPECT_THROW(reader.seek(12), Error);
    EXPECT_EQ(ByteWriter().u16(0x1234).s16(-2).text("ok").take(), Bytes(bytes.begin(), bytes.begin() + 8));
}

} // namespace q3
