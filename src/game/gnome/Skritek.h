#pragma once

#include "engine/core/Color.h"
#include "engine/display/Container.h"
#include "game/gnome/GnomeSettings.h"
#include "game/gnome/WalkType.h"
#include "state/Directions.h"

#include <memory>
#include <string>
#include <vector>

namespace q3 {

class Graph;

class TextureAnim;
struct GnomeParts;
struct WalkData;

/// The gnome (skritek): one for the whole run, handed from scene to scene. The container stays at its layer's
/// origin and the sprite inside it moves. Waypoints go by their ids, -1 meaning none; an id that the level
/// lacks is harmless everywhere. A scene starts him like this:
///
///     gnome.init(scope, onWalkLabelEnter, onWalkLabelLeave);
///     gnome.setOnWPActionCallback(scope, onWPAction);
///     layer->addChild(gnome);
///     gnome.moveToWaypoint(3, 4);     // or moveToSavedWaypoint()
///     gnome.show();                   // he comes out of `release` invisible
///
/// Sprite labels and the flute's hooks go to the current scene. See `GnomeSettings` for his public fields.
class Skritek final : public Container, public GnomeSettings {
public:
    /// A label of the walk timeline was reached: "P7" for waypoint 7 (before it becomes `WPCurrentId`),
    /// any other name for a mark in mid-stretch.
    using LabelEnter = std::function<void(std::string_view label)>;
    using LabelLeave = std::function<void(std::string_view label, int toWPId)>;
    using WPAction = std::function<void(int wpId, std::string_view action)>;

    /// A flute phase of this many milliseconds lasts until it is cut short.
    static constexpr int kEndless = 2147483647;
    // The joys of `radost`.
    static constexpr int RADOST_TLESKA = 0; ///< claps
    static constexpr int RADOST_VYSKOK = 1; ///< leaps
    static constexpr int RADOST_HOPSA = 2;  ///< skips

    Skritek();
    ~Skritek() override;

    // From level to level.
    /// Takes the level's walk timeline and waypoint graph.
    void load(const WalkData& data);
    /// Enabled, standing, facing right, untinted, at the usual rates. Without callbacks no walk label has
    /// any effect, not even a waypoint's: that form is for scenes in which he does not walk.
    void init();
    void init(Scope& owner, LabelEnter onWalkLabelEnter, LabelLeave onWalkLabelLeave);
    void setOnWPActionCallback(Scope& owner, WPAction onWPAction);
    /// Forgets the level and all that its scene left on him, and leaves the display tree.
    void release();
    void dispose() override { release(); }

    // Being there.
    /// Puts him on a waypoint at once (a negative id means 1), facing `initDirection` unless that is 0,
    /// and lets him walk on to `continueTo`.
    void moveToWaypoint(int toId, int continueTo = -1, int initDirection = 0);
    /// The same for `skretFromId` and `skretToId`; if the level has no such waypoint, for one that it has.
    void moveToSavedWaypoint(int initDirection = 0);
    void show();
    void hide();
    /// Whether he takes the player's orders.
    [[nodiscard]] bool enabled() const;
    void setEnabled(bool enabled);

    // Orders.
    void onSensorPressed(int id, Order order = Order::Player);
    /// A forced order, with an action that goes to the action callback when he settles there. If he stands
    /// there already it waits for his next settling: test `isStandingAt` first.
    void walkToAndDo(int wpId, std::string_view action);
    void addOnWPAction(int wpId, std::string_view action);
    /// Drops the path and the actions and settles on the spot.
    void stopWalk();
    /// Every order is run, however short; a walk under way breaks into a run.
    void setForceRun(bool force);
    [[nodiscard]] bool forceRun() const;
    /// Every order is walked, whatever `forceRun` says; a run under way slows down.
    void setForceWalk(bool force);
    [[nodiscard]] bool forceWalk() const;
    /// He counts as being on all fours.
    void forceCrawl();
    /// Crawling, or else walking upright, without the animation of getting down or up.
    void setCrawling(bool crawling);
    void resetWalkType();

    // The walk timeline.
    void play();
    void stop();
    /// Also stops the sprite, the reflection and the sound of his steps.
    void stopAll();
    [[nodiscard]] int fps() const;
    void setFps(int fps);
    /// Puts the sprite where the current frame says.
    void updateFrame();
    /// One frame further the way he faces; `updateFrame` shows it.
    void alignFrame();
    /// Only remembers the label as `lastLabel`.
    void gotoAndPlay(std::string_view label) { mLastLabel = label; }
    [[nodiscard]] const std::string& lastLabel() const { return mLastLabel; }
    /// The walk label before the current one.
    [[nodiscard]] const std::string& previousLabel() const;
    /// Every label of the level's walk timeline, once each.
    [[nodiscard]] std::vector<std::string> walkLabels() const;
    /// The level's waypoints, in the units of his layer.
    [[nodiscard]] const Graph& waypoints() const;

    // Poses.
    /// Plays a label of a sheet; "nuda" (boredom) chooses an idle animation.
    void startAnimation(std::string_view id, std::string_view fromInstance = "Skritek");
    /// Settles: goes on with a path, turns as required, runs a queued action, or else idles.
    void enableNuda();
    /// Queues an animation for his next idle moment.
    void addIdleAction(std::string_view id);
    void setIdleAction(std::string_view id);
    /// 1 facing left, -1 facing right.
    [[nodiscard]] int poseDirection() const;
    /// Mirrors the sprite; 0 is ignored.
    void setPoseDirection(int direction);
    [[nodiscard]] int direction() const { return poseDirection(); }
    /// Left for a positive value, else right, and draws the frame.
    void setDirection(int direction);

    // Gestures. One that he cannot make just now is dropped.
    void ano();                           ///< yes: nods
    void ne(Order order = Order::Player); ///< no: shakes his head
    void nevi();                          ///< does not know: shrugs
    void radost(int typ = -1);            ///< joy; a random one for any other type than the three
    void smich();                         ///< laughter
    void tleskani();                      ///< applause
    void nakloneni();                     ///< bends down
    void turn();

    // The flute. `direction` and `side` are `Directions`; durations are in milliseconds.
    /// Gives the scene the action "PlayFluete" for a spirit that was heard, else "ListenFluete": at once when
    /// he stands at the waypoint (true), otherwise after running there (false).
    bool flueteStandingAt(int position, bool heard);
    void playFluete(int ms = 5000, int direction = 0, int side = 1);
    /// With a `playDuration` he then plays along, and ends as after `playFluete`.
    void listenFluete(int direction = 0, int side = 1, int listenDuration = 10000, int playDuration = 0);
    void stopListening();

    // Look.
    /// The sprite. It is exchanged whenever he changes sheets: do not keep it.
    [[nodiscard]] Ref<TextureAnim> instance() const;
    [[nodiscard]] Color color() const;
    void setColor(Color color);
    void updateRotation(double radians);
    /// Shows his mirror image in `holder`; an `alpha` of 0 or more replaces its opacity.
    void enableReflection(const Ref<Container>& holder, double alpha = -1);
    /// Takes the image out of its holder, until the next `enableReflection`.
    void removeReflection();
    void disableReflection();
    /// Also forgets the level's reflection track.
    void disposeReflection();

    // Sound.
    void changeKrokSound(Ground ground = Ground::Earth);
    /// The loop of his steps (kroky).
    void playSoundKroky();
    void stopSoundKroky();
    /// Fades out his panting (dech: breath).
    void stopDech(double fadeTime);

    // Where he is.
    /// The waypoint last reached; it stays while he walks on.
    [[nodiscard]] int WPCurrentId() const;
    /// The end of the current or last stretch.
    [[nodiscard]] int WPToId() const;
    /// The start of the current or last stretch.
    [[nodiscard]] int previousWaypointId() const;
    [[nodiscard]] int lastPositionId() const { return previousWaypointId(); }
    /// The waypoint while he stands or listens.
    [[nodiscard]] int positionId() const;
    /// The waypoint while he is in his idle pose.
    [[nodiscard]] int atPosition() const;
    /// The head of what is left of his path; none at his goal.
    [[nodiscard]] std::optional<int> firstWaypoint() const;
    /// The same, passing over the current waypoint.
    [[nodiscard]] int nextWaypointId() const;
    /// The end of his path, which tells whether an order was taken; none at his goal.
    [[nodiscard]] int goalId() const;
    [[nodiscard]] bool isStandingAt(int id) const;
    /// The middle of his body in the space of `target`.
    [[nodiscard]] Point getPosition(const DisplayObject& target) const;
    /// From his feet to a point of his layer.
    [[nodiscard]] double getDistance(double x, double y) const;

    // What he does.
    [[nodiscard]] WalkType walkType() const;
    /// On his way by walking, running, crawling, stairs or ladder.
    [[nodiscard]] bool isWalking() const;
    /// Upright, as opposed to on all fours.
    [[nodiscard]] bool isStanding() const;
    [[nodiscard]] bool isCrawling() const { return walkType() == WalkType::Crawling; }
    [[nodiscard]] bool isClimbing() const { return walkType() == WalkType::Climbing; }
    [[nodiscard]] bool isTurning() const { return walkType() == WalkType::Turning; }
    [[nodiscard]] bool isPlayingOnFlute() const { return walkType() == WalkType::Playing; }
    [[nodiscard]] bool isListeningOnFlute() const { return walkType() == WalkType::Listening; }
    [[nodiscard]] bool cannotAct() const { return walkType() == WalkType::NoAction; }
    [[nodiscard]] bool canAct() const { return !cannotAct(); }
    [[nodiscard]] bool cannotWalk() const;
    /// One line for a person: "walking from 3 to 4, then 5 6, pose BehA, facing right, disabled".
    [[nodiscard]] std::string describe() const;

private:
    std::unique_ptr<GnomeParts> mParts;
    std::string mLastLabel;
};

} // namespace q3
