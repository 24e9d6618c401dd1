#pragma once

#include "art/Sheets.h"
#include "art/gnome/Pose.h"

#include <functional>
#include <map>

namespace q3::art {

/// Films the gnome for one sheet, frame after frame.
///
/// A label is delivered when its frame is played into, but not when it is jumped to. So a sequence starts
/// with a label that the game jumps to, and ends on a frame of its own whose label makes the game move on.
class Reel {
public:
    /// `pivot` is where the game expects his feet.
    Reel(int width, int height, Point pivot) : mSheet{width, height}, mPivot(pivot) {}

    /// One labelled frame.
    Reel& start(std::string_view name, const Pose& pose = {}) { return label(name).show(pose); }
    /// Labels the next frame.
    Reel& label(std::string_view name);
    Reel& show(const Pose& pose);
    Reel& hold(int frames);
    /// Eases from the last pose to this one.
    Reel& to(const Pose& pose, int frames);
    /// Goes to the first pose and on to the second, so many times; each move takes `frames`.
    Reel& rock(const Pose& one, const Pose& other, int frames, int times);
    /// The poses of phases from 0 up to, but without, 1.
    Reel& cycle(int frames, const std::function<Pose(double)>& poseAt);
    /// One labelled frame that repeats the last pose.
    Reel& end(std::string_view name) { return label(name).hold(1); }
    /// Goes back to standing at ease and ends there.
    Reel& rest(int frames, std::string_view name) { return to({}, frames).end(name); }

    [[nodiscard]] Sheet finish();

private:
    Sheet mSheet;
    Point mPivot;
    Pose mPose;
    std::map<Pose, std::size_t> mPictures;
};

// The sequences, by theme.
void filmIdling(Reel& reel);
void filmYawn(Reel& reel);
void filmLooks(Reel& reel);
void filmAnswers(Reel& reel);
void filmJoy(Reel& reel);
void filmDance(Reel& reel);
void filmChores(Reel& reel);
void filmWalking(Reel& reel);
void filmRunning(Reel& reel);
void filmTurns(Reel& reel);
void filmJumps(Reel& reel);
void filmStairs(Reel& reel);
void filmClimbing(Reel& reel);
void filmCrawling(Reel& reel);
void filmListening(Reel& reel);
void filmPlaying(Reel& reel, double shine);
void filmJoiningIn(Reel& reel);

} // namespace q3::art
