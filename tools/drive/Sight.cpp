/*
 * Tells where on the stage a touch, a drop or a camera drag can start or end, and what is to be
 * seen there. The three kinds of point share `search`, which tries a grid of points against a
 * condition: `lands` for touches, the sensors for drops, the top-most object for drags. Other
 * functions find objects by name, put an appearance into numbers and word the error texts. All of
 * it is read from the live game, so a point found holds only for the present frame.
 */
#include "drive/Sight.h"

#include "assets/animation/ClipAnim.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/core/FadeQuad.h"
#include "game/core/Scene.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "state/Items.h"
#include "state/States.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace q3 {

namespace {

/// An item let go this near the top goes back to the bar.
constexpr double kBarHeight = 100;
/// How far inside its edges a fraction of 0 or 1 touches an object, as a share of its size.
constexpr double kEdgeInset = 0.001;

Rect stageArea() {
    return {0, 0, engine().stage().stageWidth(), engine().stage().stageHeight()};
}

/// Tries ever finer grids over the area, each from the middle outward.
std::optional<Point> search(const Rect& area, const std::function<bool(Point)>& suits) {
    // An object wholly off the screen leaves an empty area after clipping.
    if (area.empty())
        return std::nullopt;
    // The counts are odd, so each grid includes the very middle. Five cells over a width of 100
    // test 10, 30, 50, 70 and 90. Stopping at the first grid with a hit matters, as all four come
    // to 4036 tests.
    for (const int cells : {1, 5, 17, 61}) {
        std::vector<Point> found;
        for (int row = 0; row < cells; ++row)
            for (int column = 0; column < cells; ++column)
                if (const Point point{area.x + area.width * (column + 0.5) / cells,
                                      area.y + area.height * (row + 0.5) / cells};
                    suits(point))
                    found.push_back(point);
        // The whole grid is tested first, and then the hit nearest to the middle is taken.
        if (!found.empty())
            return std::ranges::min(found, {}, [&](Point point) { return (point - area.center()).length(); });
    }
    return std::nullopt;
}

DisplayObject* findIn(DisplayObject& object, std::string_view name,
                      const std::function<bool(const DisplayObject&)>& suits) {
    // Children are drawn in order, the last on top, so going backwards finds the top-most match
    // first. An object itself is considered only after everything inside it.
    if (const auto* container = dynamic_cast<Container*>(&object))
        for (auto child = container->children().rbegin(); child != container->children().rend(); ++child)
            if (DisplayObject* found = findIn(**child, name, suits))
                return found;
    // The name is compared first, so a costly `suits`, such as a search for a touch point, runs
    // only for objects of that name.
    return object.name() == name && suits(object) ? &object : nullptr;
}

/// `toObject` maps the stage into the object's space.
bool lands(Point point, const DisplayObject& object, const Matrix& toObject) {
    // This must come first: the stage's answer below is used without a test for null.
    if (!stageArea().contains(point))
        return false;
    // The object itself must take the touch, whatever lies over it: a test of its own few children that
    // spares a search of the whole stage wherever it does not. Hit tests only look.
    if (!const_cast<DisplayObject&>(object).hitTest(toObject.apply(point)))
        return false;
    // The top-most thing there may be a part of the object, and need not be the object itself.
    return engine().stage().hitTest(point)->isInside(object);
}

void describeAppearance(const DisplayObject& object, std::vector<double>& numbers) {
    numbers.push_back(object.visible() ? 1 : 0);
    // A hidden object adds a single 0, so what changes inside it does not count as a change.
    if (!object.visible())
        return;
    // Three corners of what it draws, or its origin for a container, tell where it lies, how turned and
    // large.
    const Matrix toStage = object.matrixTo(nullptr);
    const auto* container = dynamic_cast<const Container*>(&object);
    const Rect drawn = container ? Rect{} : object.bounds(&object);
    for (const Point corner :
         {Point{drawn.x, drawn.y}, Point{drawn.right(), drawn.y}, Point{drawn.x, drawn.bottom()}}) {
        const Point onStage = toStage.apply(corner);
        numbers.insert(numbers.end(), {onStage.x, onStage.y});
    }
    numbers.push_back(object.alpha());
    if (const auto* quad = dynamic_cast<const Quad*>(&object))
        numbers.push_back(quad->color());
    // A clip that plays on is not at rest, even while it holds one pose.
    if (const auto* movie = dynamic_cast<const TimelineMovie*>(&object))
        numbers.push_back(movie->currentFrame());
    if (const auto* anim = dynamic_cast<const ClipAnim*>(&object))
        numbers.push_back(anim->currentFrame());
    if (container) {
        // The number of children keeps lists of different structure apart, and shows when a child
        // has come or gone.
        numbers.push_back(container->numChildren());
        for (const Ref<DisplayObject>& child : container->children())
            describeAppearance(*child, numbers);
    }
}

std::string nearestName(const DisplayObject* object) {
    // An unnamed part is reported by the closest holder that has a name.
    while (object && object->name().empty())
        object = object->parent();
    return object ? fmt::format("\"{}\"", object->name()) : "something without a name";
}

} // namespace

std::optional<Point> findTouchPoint(const DisplayObject& object) {
    // The inverse is the same for all points, so it is worked out once for the whole search.
    const Matrix toObject = object.matrixTo(nullptr).inverted();
    return search(object.bounds(nullptr).intersected(stageArea()),
                  [&](Point point) { return lands(point, object, toObject); });
}

Point pointAt(const DisplayObject& object, Point fraction) {
    const Rect own = object.bounds(&object);
    // Fractions outside 0 to 1 are pulled in as well. On an object 200 wide, a fraction of 1 gives
    // 199.8.
    const auto inside = [](double share) { return std::clamp(share, kEdgeInset, 1 - kEdgeInset); };
    // The point is chosen in the object's own space and mapped last, so it follows the object when
    // that is turned or scaled.
    return object.localToGlobal(
        {own.x + own.width * inside(fraction.x), own.y + own.height * inside(fraction.y)});
}

bool touches(Point point, const DisplayObject& object) {
    return lands(point, object, object.matrixTo(nullptr).inverted());
}

std::optional<Point> findDropPoint(const SensorQuad& hotspot) {
    // The sensors must name this very hotspot, so a point where they name another one is passed
    // over.
    return search(hotspot.bounds(nullptr).intersected(stageArea()), [&](Point point) {
        return point.y > kBarHeight && global().sensors().hitTestSensor(point) == &hotspot;
    });
}

std::optional<Point> findPanPoint() {
    return search(stageArea(), [](Point point) {
        const DisplayObject& hit = *engine().stage().hitTest(point);
        // Dragging may start on the sensor named "BG" or on one with a walk cursor, but not on any
        // other sensor.
        const bool reacts =
            dynamic_cast<const SensorQuad*>(&hit) && hit.name() != "BG" && !isWalkCursor(hit.cursor());
        // The object hit must belong to the current scene, which rules out whatever lies outside
        // it. Without a scene there is no such point.
        return !reacts && global().currentScene() && global().currentScene()->contains(hit);
    });
}

// Gives the first reason that applies, and each check relies on those before it: the stage is
// asked about a point only once that is known to be on the screen. With `at` the answer is about
// that point, without it about the object as a whole.
std::string whyUntouchable(const DisplayObject& object, std::optional<Point> at) {
    if (!object.onStage())
        return "it is not on the stage";
    // One hidden or untouchable holder is enough to block a touch, so the whole chain up to the
    // stage is walked. A holder that is both is called invisible.
    for (const DisplayObject* holder = &object; holder; holder = holder->parent())
        if (!holder->visible() || !holder->touchable())
            return fmt::format("{} is {}",
                               holder == &object ? "it" : "a container within " + nearestName(holder),
                               holder->visible() ? "not touchable" : "invisible");
    if (global().qZatmivacka().darkening())
        return "the scene is fading to black";
    if (at && !stageArea().contains(*at))
        return fmt::format("the point ({:.0f}, {:.0f}) is off the screen", at->x, at->y);
    if (at)
        return "a touch there lands on " + nearestName(engine().stage().hitTest(*at));
    const Rect bounds = object.bounds(nullptr);
    const Rect shown = bounds.intersected(stageArea());
    if (shown.empty())
        return fmt::format("it is off the screen, at ({:.0f}, {:.0f})", bounds.center().x, bounds.center().y);
    // Only the middle of the visible part is asked about, so this names what lies there, even if
    // other things cover the rest.
    return "it is covered by " + nearestName(engine().stage().hitTest(shown.center()));
}

std::vector<double> appearance(const DisplayObject& object) {
    std::vector<double> numbers;
    describeAppearance(object, numbers);
    return numbers;
}

bool showsColour(const DisplayObject& object, Color colour) {
    // Hidden or fully transparent objects end the search for their whole subtree, since nothing
    // inside them shows.
    if (!object.visible() || object.alpha() <= 0)
        return false;
    if (const auto* quad = dynamic_cast<const Quad*>(&object); quad && quad->color() == colour)
        return true;
    const auto* container = dynamic_cast<const Container*>(&object);
    return container && std::ranges::any_of(container->children(), [colour](const Ref<DisplayObject>& child) {
               return showsColour(*child, colour);
           });
}

DisplayObject* findObject(std::string_view name) {
    return findIn(engine().stage(), name, [](const DisplayObject&) { return true; });
}

DisplayObject* findReachableObject(std::string_view name) {
    // If no object of that name can be reached, the top-most one is returned all the same, so null
    // means that the name is not on the stage.
    DisplayObject* reachable = findIn(engine().stage(), name, [](const DisplayObject& object) {
        return findTouchPoint(object).has_value();
    });
    return reachable ? reachable : findObject(name);
}

DisplayObject* findItem(std::string_view id) {
    const Inventory& bar = *global().guiInventory();
    // The flute has its own place in the bar and is not looked up by id like the items.
    if (id == Items::fletna)
        return &bar.guiFletna();
    return bar.getItem(id).get();
}

std::vector<std::string> enabledHotspots() {
    std::vector<std::string> names;
    for (const Ref<SensorQuad>& sensor : global().sensors().all())
        if (sensor->enabled())
            names.push_back(sensor->name());
    return names;
}

std::string describeGame() {
    // There may be no scene yet or any more, and the text must still come out, with "(no scene)"
    // and the gnome as "none".
    const Ref<Scene>& scene = global().currentScene();
    const Skritek* gnome = scene ? scene->animSkret() : nullptr;
    return fmt::format("  level: \"{}\"{}, entry tag \"{}\", frame {}, fade {:.2f}\n"
                       "  gnome: {}\n"
                       "  enabled hotspots: {}\n"
                       "  items: {}",
                       global().currentLevel(), scene ? "" : " (no scene)", global().lastScenePosition(),
                       engine().frame(), global().qZatmivacka().alpha(), gnome ? gnome->describe() : "none",
                       fmt::join(enabledHotspots(), " "), fmt::join(states().items, " "));
}

} // namespace q3
