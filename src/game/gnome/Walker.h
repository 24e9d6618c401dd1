#pragma once

#include "engine/core/Signal.h"
#include "game/gnome/GnomeSettings.h"
#include "game/pathfinding/AStarLine.h"

#include <string_view>

namespace q3 {

struct GnomeParts;

/// The walk timeline's rate when he runs on anything but a sideways or a vertical stretch.
inline constexpr int kHurryFps = 140;

/// Takes walk orders and leads the gnome along their paths, from one waypoint to the next.
class Walker {
public:
    explicit Walker(GnomeParts& gnome) : mGnome(gnome) {}

    Callback<int, std::string_view> onWPActionCallback;

    void release();
    void moveToWaypoint(int toId, int continueTo, int initDirection);
    void order(int id, Order order);
    void walkToAndDo(int wpId, std::string_view action);
    void stopWalk();
    void setForceRun(bool force);
    void setForceWalk(bool force);

    void addAction(int wpId, std::string_view action) { mActions.push_back({wpId, std::string(action)}); }
    void dropActions() { mActions.clear(); }
    /// Runs the newest action that waits at the current waypoint; false when there is none.
    bool processWPActions();

    /// The walk timeline has reached a waypoint.
    void onWaypoint(int id);
    /// Takes up the path, unless he is being carried along a stretch, whose end will.
    /// False when that has given him nothing to do.
    bool goPath();
    /// The same, or else the end of the walk.
    void goOn();
    /// After a turn within a stretch.
    void resumeStretch();

private:
    struct Action {
        int waypoint;
        std::string name;
    };

    [[nodiscard]] bool accepts(int id, Order order) const;
    /// Inside a waypoint's enter callback, which comes before the arrival.
    [[nodiscard]] bool arriving() const;
    /// Where a new path begins.
    [[nodiscard]] int nextFoothold() const;
    /// The end of the stretch that he is moving toward, and the other one.
    [[nodiscard]] int ahead() const;
    [[nodiscard]] int behind() const;
    void walkPath(const Route& route);
    void turnBack();
    void changePace();
    bool nextStretch();
    bool prepareAtWaypoint();
    void endWalk();
    /// The forced save of a placing, with him on the waypoint where he is put.
    void autosaveOn(int id);

    GnomeParts& mGnome;
    std::vector<Action> mActions;
    std::optional<double> mLastSensorPressTime;
};

} // namespace q3
