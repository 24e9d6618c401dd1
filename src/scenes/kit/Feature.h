#pragma once

#include "engine/time/Tween.h"
#include "scenes/kit/Drop.h"
#include "scenes/kit/Entry.h"
#include "scenes/kit/Handlers.h"
#include "scenes/kit/RegisteredName.h"

#include <typeinfo>

namespace q3 {

class Camera;
class ScenePart;
class ScriptedScene;
class Touch;
struct CameraView;
struct Cues;

/// One thing in a scene: a creature, a machine, a puzzle. Its constructor builds it and says what it answers:
///
///     onTap("Pes", [this] { stir(); });
///     onLabel("PesZivneKonec", [this] { mClip->show("PesSpici"); });
///
/// Handlers of one event run in the order in which they were registered; the `onAny...` ones come first.
/// All that is registered or started here ends with the scene, or with the part of it that was opening when
/// the feature was made (`ScenePart`).
class Feature {
public:
    explicit Feature(ScriptedScene& scene);
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

protected:
    /// For the frame, which is a feature of itself and passes its own scope while it is still being built.
    Feature(ScriptedScene& scene, Scope& parent) : mScene(scene), mPart(nullptr), mScope(parent) {}

    [[nodiscard]] ScriptedScene& scene() const { return mScene; }
    [[nodiscard]] Scope& scope() { return mScope; }
    [[nodiscard]] Camera& camera() const;
    /// Another feature of its part or of the scene; throws when they have none of that type.
    template <class T>
    [[nodiscard]] T& feature() const {
        return static_cast<T&>(findFeature(typeid(T)));
    }

    // Clips.
    /// A label of a clip or of the gnome, or "onZatmeni". The handler may take the sender.
    void onLabel(const Names& labels, const ObjectHandler& handler);
    void onAnyLabel(std::function<void(std::string_view label, DisplayObject* sender)> handler);
    /// Says that this feature's code sends these labels to the scene itself (a stem mixer, a tween's end),
    /// so that the name check takes them for known.
    void sends(const Names& labels) { note(NameKind::Sent, labels); }
    /// A timeline has placed a child of that name. Register before the timeline is built.
    void onPlaced(const Names& names, const ObjectHandler& handler);
    void onAnyPlaced(std::function<void(std::string_view name, DisplayObject* object)> handler);

    // Enabled hotspots. A tap on a walk hotspot sends the gnome there and reaches none of these but the first
    // two.
    /// Every event on the hotspot, hovering and moving included; also the moves and the end of a touch that
    /// pressed it, after it has been switched off.
    void onTouch(const Names& hotspots, const std::function<void(TouchEvent&)>& handler);
    void onPress(const Names& hotspots, const Handler<const Touch&>& handler);
    /// A touch has begun on any enabled hotspot, the backdrop's included.
    void onAnyPress(std::function<void(std::string_view hotspot, const Touch&)> handler);
    /// A touch that began on the hotspot has ended, however far away.
    void onRelease(const Names& hotspots, const Handler<const Touch&>& handler);
    /// The same, less than 20 pixels from where it began.
    void onTap(const Names& hotspots, const Handler<const Touch&>& handler);
    /// Comes before the walk to that waypoint, and replaces it by returning true.
    void onWalkOrder(const Handler<int, bool>& handler);
    /// A walk tap on a walk hotspot that leads to no waypoint (`NoWaypoint`), which sends the gnome nowhere.
    void onWalkTap(const Names& hotspots, const Handler<const Touch&>& handler);

    // The gnome's way.
    void onEnter(const Names& walkLabels, const std::function<void()>& handler);
    /// The handler may take the waypoint that he leaves for.
    void onLeave(const Names& walkLabels, const Handler<int>& handler);
    void onAnyEnter(std::function<void(std::string_view label)> handler);
    void onAnyLeave(std::function<void(std::string_view label, int toWaypoint)> handler);
    /// While he stands at one of these he turns that way, `kLeft` or `kRight`.
    void faceAt(const Names& walkLabels, int direction);
    /// The handler may take the waypoint at which he does it.
    void onAction(const Names& actions, const Handler<int>& handler);
    /// Runs an action where the gnome stands now; -1 while he walks.
    void act(std::string_view action);
    /// Runs it at once when he stands at the waypoint (true), else sends him there with it (false).
    bool actAt(int waypoint, std::string_view action);

    // Items. A drop goes to the first handler that returns true; without one it is refused.
    void onPickUp(const Names& items, const Handler<IItem&>& handler);
    void onDrop(const Names& items, const Handler<const Drop&, bool>& handler);
    void onDrop(const Names& items, const Names& hotspots, const Handler<const Drop&, bool>& handler);

    // The flute; the handlers may take the waypoint.
    void onListenEnding(const Handler<int>& handler);
    void onListenComplete(const Handler<int>& handler);
    void onPlayComplete(const Handler<int>& handler);

    // Music.
    /// A music has ended or faded out; the handler may take its name.
    void onMusicEnd(const Handler<std::string_view>& handler);
    /// The pause asked for with `delayMusic` is over.
    void onMusicDue(std::function<void()> handler);

    // The gnome's way in.
    /// Follows the row of the entry tag that the scene was entered with, or else `otherwise`, which places
    /// him after a load by the saved waypoints.
    void arrive(std::initializer_list<Entry> rows, const std::function<void()>& otherwise);

    // The scene's life.
    void onFirstFrame(std::function<void()> handler);
    /// After the camera's step; the handler may take the seconds passed.
    TaskHandle onFrame(const Handler<double>& handler);
    /// The layers have just been placed.
    void onLayout(const Handler<const CameraView&>& handler);
    void onResized(std::function<void()> handler);
    /// For what would outlive the scene, or the part: sounds, and changes to shared objects.
    void onDispose(std::function<void()> handler);

    // Time.
    TaskHandle after(double seconds, std::function<void()> action);
    /// By the clock rather than the frame scheduler.
    TaskHandle afterMs(double milliseconds, std::function<void()> action);
    Tween& animate(Tweenable& target, double seconds) { return tween(mScope, target, seconds); }
    Tween& animate(double seconds) { return tween(mScope, seconds); }

private:
    [[nodiscard]] Cues& cues() const;
    /// Keeps the names for the name check: this feature answers them.
    void note(NameKind kind, const Names& names);
    [[nodiscard]] Feature& findFeature(const std::type_info& type) const;

    ScriptedScene& mScene;
    /// Null for a feature of the whole scene.
    ScenePart* mPart;
    Scope mScope;
};

} // namespace q3
