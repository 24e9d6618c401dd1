/*
 * Presents the gnome to the scenes as one object and passes nearly all the work on to the parts
 * behind `mParts`. The timeline holds the current frame, the itinerary the path, the walker the
 * orders, and the figure the sprite; the parts share one `state`, which most queries here read. A
 * level goes in through `load`, a scene hooks in through `init`, and `release` undoes both. Keep
 * that order, because `load` and each form of `init` clear the walk label callbacks.
 */
#include "game/gnome/Skritek.h"

#include "game/gnome/GnomeParts.h"
#include "state/States.h"

namespace q3 {
namespace {

// How far above his feet `getPosition` looks, at scale 1. At scale 0.5 it is 25.
constexpr double kBodyHeight = 50;
constexpr double kStepsFadeSeconds = 0.1;

// For `describe`. Types without a case of their own, such as `None`, come out as "passive".
std::string_view activityOf(WalkType type) {
    switch (type) {
    case WalkType::Idle: return "idle";
    case WalkType::Playing: return "playing the flute";
    case WalkType::Listening: return "listening";
    case WalkType::Turning: return "turning or preparing";
    case WalkType::NoAction: return "taking no orders";
    case WalkType::Stairs: return "taking stairs";
    case WalkType::Climbing: return "climbing";
    case WalkType::Jumping:
    case WalkType::Jumping34: return "jumping";
    case WalkType::Crawling: return "crawling";
    case WalkType::Walking:
    case WalkType::Walking34:
    case WalkType::Vertical: return "walking";
    default: return "passive";
    }
}

} // namespace

// The parts are handed a gnome still under construction. They must exist before `changeKrokSound`,
// which already goes through them.
Skritek::Skritek() : mParts(std::make_unique<GnomeParts>(*this)) {
    markShared();
    setTouchable(false);
    changeKrokSound();
}

// Defined here because the header merely declares `GnomeParts`, and `unique_ptr` needs the
// complete type to delete it.
Skritek::~Skritek() = default;

// Timeline and itinerary are exchanged together: a waypoint counts only if the graph has its id
// and the timeline has its label. The closing `init` drops the walk label callbacks, so register
// them after loading.
void Skritek::load(const WalkData& data) {
    mParts->timeline.load(data);
    mParts->itinerary = Itinerary(data);
    init();
}

void Skritek::init() {
    // Assigning through a base reference resets just that part of the public settings. `release`
    // resets `GnomeSettings` as a whole.
    static_cast<GnomeTuning&>(*this) = {};
    static_cast<FootSounds&>(*this) = GnomeSounds::soundsOf(Ground::Earth);
    mParts->state = {};
    mParts->timeline.rewind();
    mParts->walker.dropActions();
    mParts->figure.init();
    setAlpha(1);
}

// The plain `init` has to run first, since its `rewind` clears both hooks. An empty function
// leaves its hook unset; without the enter hook the timeline handles no labels, so waypoints do
// not reach the walker either.
void Skritek::init(Scope& owner, LabelEnter onWalkLabelEnter, LabelLeave onWalkLabelLeave) {
    init();
    if (onWalkLabelEnter)
        mParts->timeline.onWalkLabelEnter.set(owner, std::move(onWalkLabelEnter));
    if (onWalkLabelLeave)
        mParts->timeline.onWalkLabelLeave.set(owner, std::move(onWalkLabelLeave));
}

void Skritek::setOnWPActionCallback(Scope& owner, WPAction onWPAction) {
    mParts->walker.onWPActionCallback.set(owner, std::move(onWPAction));
}

void Skritek::release() {
    removeFromParent();
    static_cast<GnomeSettings&>(*this) = {};
    mLastLabel.clear();
    // Default state except that he takes no orders, whereas `init` leaves the default `enabled` as
    // it is.
    mParts->state = {.enabled = false};
    mParts->itinerary = {};
    // Empty data stops the ticker, clears the labels and drops the walk label hooks.
    mParts->timeline.load({});
    mParts->figure.release();
    mParts->sounds.release();
    mParts->walker.release();
    mParts->idler.release();
    mParts->flute.release();

    // Must stay qualified: the override of `dispose` calls `release`, so a plain call would
    // recurse without end.
    Container::dispose();
    resetForReuse();
    setTouchable(false);
    setVisible(false);
}

// Tries the saved waypoint, then 1, then the ids from 0 upwards; frame 0 means that the level has
// no such waypoint. If none is found he stays as he is.
void Skritek::moveToSavedWaypoint(int initDirection) {
    const auto exists = [this](int id) { return mParts->timeline.frameOfWaypoint(id) != 0; };
    if (exists(states().skretFromId))
        return moveToWaypoint(states().skretFromId, states().skretToId, initDirection);
    // He walks on from 1 only if no start was saved. With a saved -1 and 4 he starts at 1 and goes
    // to 4; with a saved 9 that the level lacks he just stands at 1.
    if (exists(1))
        return moveToWaypoint(1, states().skretFromId < 0 ? states().skretToId : kNoWaypoint, initDirection);
    for (int id = 0; id < mParts->itinerary.graph.size(); ++id)
        if (exists(id))
            return moveToWaypoint(id, kNoWaypoint, initDirection);
}

void Skritek::show() {
    setPoseDirection(requirePoseDirection);
    // Any other type means that an earlier call has already given him something to do, and its
    // animation is kept.
    if (isOneOf(walkType(), WalkType::Idle, WalkType::None))
        startAnimation(isStanding() && noIdle ? "Dycha0" : kIdlePose);
    updateFrame();
    setVisible(true);
    setEnabled(true);
}

// Sets the pose and type without starting an animation. `None` is what makes the next `show` start
// one.
void Skritek::hide() {
    stopAll();
    mParts->figure.stopAtFirstFrame();
    mParts->state.pose = kIdlePose;
    mParts->state.walkType = WalkType::None;
    setEnabled(false);
    setVisible(false);
}

void Skritek::stopAll() {
    stop();
    mParts->figure.stop();
    mParts->sounds.stopSteps(kStepsFadeSeconds);
}

// Sets type and posture together. `Stretch` goes by `standing`, so a type changed alone would
// still bring on the animation of getting down or up.
void Skritek::setCrawling(bool crawling) {
    mParts->state.walkType = crawling ? WalkType::Crawling : WalkType::Walking;
    mParts->state.standing = !crawling;
}

// Replaces whatever was queued, where `addIdleAction` appends.
void Skritek::setIdleAction(std::string_view id) {
    mParts->idler.queue.clear();
    addIdleAction(id);
}

void Skritek::setPoseDirection(int direction) {
    if (direction != 0)
        mParts->figure.face(direction);
}

// Here 0 means right, while `setPoseDirection` ignores it.
void Skritek::setDirection(int direction) {
    setPoseDirection(direction > 0 ? Directions::DIRECTION_LEFT : Directions::DIRECTION_RIGHT);
    updateFrame();
}

void Skritek::enableReflection(const Ref<Container>& holder, double alpha) {
    if (!instance())
        return;
    mParts->figure.reflection().enable(*instance(), holder, alpha);
    // Puts the new image in its place now rather than at the next step of the timeline.
    updateFrame();
}

// Without the track `updateFrame` no longer moves the image, even if it is enabled again, until a
// level is loaded.
void Skritek::disposeReflection() {
    disableReflection();
    mParts->timeline.dropReflectionTrack();
}

int Skritek::positionId() const {
    return isOneOf(walkType(), WalkType::Idle, WalkType::Listening) ? WPCurrentId() : kNoWaypoint;
}

std::optional<int> Skritek::firstWaypoint() const {
    const std::deque<int>& path = mParts->itinerary.path;
    return path.empty() ? std::nullopt : std::optional(path.front());
}

// The current waypoint can head the path, because a turn in mid-walk puts it back there: at 3 with
// the path 3 4 5 the answer is 4.
int Skritek::nextWaypointId() const {
    for (const int id : mParts->itinerary.path)
        if (id != WPCurrentId())
            return id;
    return kNoWaypoint;
}

int Skritek::goalId() const {
    const std::deque<int>& path = mParts->itinerary.path;
    return path.empty() ? kNoWaypoint : path.back();
}

// The figure's position is at his feet and y grows downwards, so subtracting moves the point up.
// It goes through global space because `target` may be anywhere in the display tree.
Point Skritek::getPosition(const DisplayObject& target) const {
    const GnomeFigure& figure = mParts->figure;
    return target.globalToLocal(localToGlobal(figure.position() - Point{0, kBodyHeight * figure.scale()}));
}

// Being busy with walking, crawling, stairs or a turn does not count here, just the types listed.
bool Skritek::cannotWalk() const {
    using enum WalkType;
    return WPCurrentId() == kNoWaypoint || !enabled() || !visible() ||
           isOneOf(walkType(), Climbing, Jumping, Jumping34, NoAction);
}

std::string Skritek::describe() const {
    const Itinerary& itinerary = mParts->itinerary;
    std::string text(activityOf(walkType()));
    // A playing timeline means that he is between waypoints, so the stretch is given instead of
    // the current waypoint.
    if (mParts->timeline.playing())
        text += fmt::format(" from {} to {}", itinerary.from, itinerary.to);
    else
        text +=
            itinerary.current == kNoWaypoint ? " on no waypoint" : fmt::format(" at {}", itinerary.current);
    if (!itinerary.path.empty())
        text += ", then";
    for (const int id : itinerary.path)
        text += fmt::format(" {}", id);
    return fmt::format("{}, pose {}, facing {}{}{}{}", text,
                       mParts->state.pose.empty() ? "none" : mParts->state.pose,
                       poseDirection() > 0 ? "left" : "right", enabled() ? "" : ", disabled",
                       visible() ? "" : ", hidden", waiting ? ", waiting" : "");
}

// The rest only passes on.
// clang-format off
void Skritek::moveToWaypoint(int toId, int continueTo, int initDirection) {
    mParts->walker.moveToWaypoint(toId, continueTo, initDirection);
}
bool Skritek::enabled() const { return mParts->state.enabled; }
void Skritek::setEnabled(bool enabled) { mParts->state.enabled = enabled; }

void Skritek::onSensorPressed(int id, Order order) { mParts->walker.order(id, order); }
void Skritek::walkToAndDo(int wpId, std::string_view action) { mParts->walker.walkToAndDo(wpId, action); }
void Skritek::addOnWPAction(int wpId, std::string_view action) { mParts->walker.addAction(wpId, action); }
void Skritek::stopWalk() { mParts->walker.stopWalk(); }
void Skritek::setForceRun(bool force) { mParts->walker.setForceRun(force); }
bool Skritek::forceRun() const { return mParts->state.forceRun; }
void Skritek::setForceWalk(bool force) { mParts->walker.setForceWalk(force); }
bool Skritek::forceWalk() const { return mParts->state.forceWalk; }
// Changes the posture and not the walk type, so the next upright stretch begins with getting up,
// unless `mustCrawl` keeps him down.
void Skritek::forceCrawl() { mParts->state.standing = false; }
void Skritek::resetWalkType() { mParts->state.walkType = WalkType::Idle; }

void Skritek::play() { mParts->timeline.play(); }
void Skritek::stop() { mParts->timeline.stop(); }
int Skritek::fps() const { return mParts->timeline.fps(); }
void Skritek::setFps(int fps) { mParts->timeline.setFps(fps); }
void Skritek::updateFrame() { mParts->timeline.updateFrame(); }
// Frames run forwards for walking right, and facing right is -1, hence the minus sign. `shift`
// lets a label callback call this without cancelling the step in progress.
void Skritek::alignFrame() { mParts->timeline.shift(-poseDirection()); }
const std::string& Skritek::previousLabel() const { return mParts->timeline.previousLabel(); }

std::vector<std::string> Skritek::walkLabels() const {
    return mParts->timeline.labelNames();
}

const Graph& Skritek::waypoints() const {
    return mParts->itinerary.graph;
}

void Skritek::startAnimation(std::string_view id, std::string_view fromInstance) {
    mParts->poses.start(id, fromInstance);
}
void Skritek::enableNuda() { mParts->poses.settle(); }
void Skritek::addIdleAction(std::string_view id) { mParts->idler.queue.emplace_back(id); }
int Skritek::poseDirection() const { return mParts->figure.facing(); }

void Skritek::ano() { mParts->gestures.nod(); }
void Skritek::ne(Order order) { mParts->gestures.shakeHead(order); }
void Skritek::nevi() { mParts->gestures.shrug(); }
void Skritek::radost(int typ) { mParts->gestures.rejoice(typ); }
void Skritek::smich() { mParts->gestures.laugh(); }
void Skritek::tleskani() { mParts->gestures.clap(); }
void Skritek::nakloneni() { mParts->gestures.bend(); }
void Skritek::turn() { mParts->poses.start("Otocka"); }

bool Skritek::flueteStandingAt(int position, bool heard) {
    return mParts->flute.goTo(position, heard ? "PlayFluete" : "ListenFluete");
}
void Skritek::playFluete(int ms, int direction, int side) { mParts->flute.play(ms, direction, side); }
void Skritek::listenFluete(int direction, int side, int listenDuration, int playDuration) {
    mParts->flute.listen(direction, side, listenDuration, playDuration);
}
void Skritek::stopListening() { mParts->flute.stopListening(); }

Ref<TextureAnim> Skritek::instance() const { return mParts->figure.sprite(); }
Color Skritek::color() const { return mParts->figure.color(); }
void Skritek::setColor(Color color) { mParts->figure.setColor(color); }
void Skritek::updateRotation(double radians) { mParts->figure.setRotation(radians); }
void Skritek::removeReflection() { mParts->figure.reflection().remove(); }
void Skritek::disableReflection() { mParts->figure.reflection().disable(); }

void Skritek::changeKrokSound(Ground ground) { mParts->sounds.changeGround(ground); }
void Skritek::playSoundKroky() { mParts->sounds.restartSteps(sndKroky); }
void Skritek::stopSoundKroky() { mParts->sounds.stopSteps(); }
void Skritek::stopDech(double fadeTime) { mParts->sounds.stopBreath(fadeTime); }

int Skritek::WPCurrentId() const { return mParts->itinerary.current; }
int Skritek::WPToId() const { return mParts->itinerary.to; }
int Skritek::previousWaypointId() const { return mParts->itinerary.from; }
// Goes by the pose, where `positionId` goes by the walk type. The two can differ: after `hide` the
// pose is idle but the type is `None`.
int Skritek::atPosition() const { return mParts->state.pose == kIdlePose ? WPCurrentId() : kNoWaypoint; }
// Any activity other than being on his way counts, so he also "stands" while he plays the flute.
bool Skritek::isStandingAt(int id) const { return WPCurrentId() == id && !isWalking(); }
double Skritek::getDistance(double x, double y) const { return (mParts->figure.position() - Point{x, y}).length(); }

WalkType Skritek::walkType() const { return mParts->state.walkType; }
bool Skritek::isWalking() const { return mParts->isWalking(); }
bool Skritek::isStanding() const { return mParts->state.standing; }
// clang-format on

} // namespace q3
