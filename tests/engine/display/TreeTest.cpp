/*
 * Checks the display tree: the order of children, conversion of points between objects, splitting
 * a matrix into parts and joining it again, reset for reuse, and frame events. Most expected
 * values are worked out by hand from a few turns and scales. Points are compared with a small
 * tolerance, because sines and cosines do not come out exact.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "support/EngineTest.h"

#include <cmath>

namespace q3 {

namespace {

using Tree = EngineTest;

std::string names(const Container& container) {
    std::string result;
    for (const auto& child : container.children())
        result += child->name();
    return result;
}

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

} // namespace

TEST_F(Tree, ChildrenMoveByIndexAndBetweenParents) {
    const auto one = make<Container>();
    for (const char* name : {"a", "b", "c", "d"})
        one->emplaceChild<Quad>(1, 1)->setName(name);
    // Adding a child that is already there moves it to the end: "abcd" becomes "bcda", then "dbca"
    // with d at index 0, and "dcba" after the swap.
    one->addChild(one->childByName("a"));
    one->setChildIndex(*one->childByName("d"), 0);
    one->swapChildrenAt(1, 2);
    EXPECT_EQ(names(*one), "dcba");

    const auto other = make<Container>();
    other->addChild(one->children()[1]);
    EXPECT_EQ(names(*one) + "|" + names(*other), "dba|c");

    one->addChild(other);
    EXPECT_THROW(other->addChild(one), Error);
    EXPECT_THROW(other->addChildAt(make<Container>(), 2), Error);
    EXPECT_THROW(other->removeChildAt(-1), Error);
}

TEST_F(Tree, PointsAndBoundsConvertBetweenAnyTwoObjects) {
    const auto root = make<Container>();
    const auto turned = root->emplaceChild<Quad>(20, 10);
    turned->setPivot(10, 5);
    turned->setRotation(2.5 * kPi);
    turned->setPosition(100, 100);
    const auto mirrored = root->emplaceChild<Container>();
    mirrored->setScale(-2, 2);

    EXPECT_NEAR(turned->rotation(), kPi / 2, 1e-12);
    // The point lies 10 to the right of the pivot. A quarter turn takes that to 10 below it, so
    // (100, 110). In the mirrored container this is 100 / -2 and 110 / 2.
    expectNear(turned->localToGlobal({20, 5}), {100, 110});
    expectNear(turned->localTo(*mirrored, {20, 5}), {-50, 55});
    expectNear({turned->width(), turned->height()}, {10, 20});
    turned->setRotation(0);
    turned->setWidth(50);
    EXPECT_EQ(turned->scaleX(), 2.5);
}

TEST_F(Tree, AWholeMatrixSurvivesAChangeOfOnePart) {
    const Matrix cases[] = {{-1, 0, 0, 1},  {1, 0, 0, -2},    {0, 2, -2, 0},
                            {-1, 0, 0, -1}, {1, 0.5, 0.2, 3}, {0, 0, 0, 1}};
    for (Matrix matrix : cases) {
        Quad quad(1, 1);
        // The expected matrix knows nothing of this pivot, so setMatrix() must not let it shift
        // the result: afterwards x has to be the same as tx.
        quad.setPivot(3, 3);
        quad.setMatrix(matrix);
        quad.setX(matrix.tx = 7);
        expectNear(quad.matrix().apply(Point{2, 5}), matrix.apply(Point{2, 5}));
    }
    Quad quad(1, 1);
    quad.setMatrix({-2, 0, 0, 2});
    // A mirror image is read as a negative scale, not as a half turn with the other axis flipped.
    EXPECT_EQ(quad.scaleX(), -2);
    EXPECT_EQ(quad.rotation(), 0);

    // A skew turns each axis on its own: skew x leans the vertical axis, skew y the horizontal one.
    quad.setMatrix({});
    quad.setScale(2, 3);
    quad.setSkew({kPi / 2, kPi / 6});
    // The horizontal axis has length 2 and leans by 30 degrees: 2 * (cos 30, sin 30). The vertical
    // one has length 3 and leans by 90. The rotation below adds 30 degrees to both, giving 60 and
    // 120.
    expectNear(quad.matrix().apply(Point{1, 0}), {std::sqrt(3.0), 1});
    expectNear(quad.matrix().apply(Point{0, 1}), {-3, 0});
    quad.setRotation(kPi / 6);
    expectNear(quad.matrix().apply(Point{1, 0}), {1, std::sqrt(3.0)});
    expectNear(quad.matrix().apply(Point{0, 1}), {-1.5 * std::sqrt(3.0), -1.5});
}

TEST_F(Tree, AnObjectResetForReuseLooksNewAndKeepsItsId) {
    Quad quad(4, 4);
    quad.setNumId(7);
    quad.setName("used");
    quad.setCursor(Cursor::Walk);
    quad.setPosition(3, 4);
    quad.setPivot(1, 1);
    quad.setScale(-2);
    quad.setSkew({0.1, 0.2});
    quad.setAlpha(0.5);
    quad.setFilter(ColorFilter{.offsets = {1, 2, 3, 0}});
    quad.setBlendMode(BlendMode::Add);
    quad.setVisible(false);
    quad.setTouchable(false);
    quad.resetForReuse();

    // A property that is added to display objects needs a setter above and a comparison below, or
    // a value left from the last use would go unnoticed. The number set by setNumId() is meant to
    // survive.
    const Quad fresh(4, 4);
    EXPECT_EQ(quad.matrix(), fresh.matrix());
    EXPECT_EQ(quad.pivot(), Point{});
    EXPECT_EQ(std::tuple(quad.alpha(), quad.filter(), quad.blendMode(), quad.visible(), quad.touchable()),
              std::tuple(1.0, std::nullopt, BlendMode::Auto, true, true));
    EXPECT_EQ(std::tuple(quad.name(), quad.cursor(), quad.numId()), std::tuple("", Cursor::Auto, 7));
}

TEST_F(Tree, EnterFrameComesOnlyOnStage) {
    const auto quad = make<Quad>(1, 1);
    int frames = 0;
    quad->onEnterFrame(mScope, [&](double) { ++frames; });
    step(2);
    engine().stage().addChild(quad);
    step(3);
    quad->dispose();
    step(4);
    EXPECT_EQ(frames, 3);
}

} // namespace q3
