#include "art/gnome/Poses.h"
#include "art/gnome/Reel.h"

namespace q3::art {
namespace {

struct Bearing {
    std::string_view suffix;
    double gaze;
};

/// Ahead, up and down. Every loop starts and ends ahead, so that any may follow any other.
constexpr Bearing kBearings[] = {{"", 0}, {"Nahoru", 26}, {"Dolu", -22}};

Pose dipped(Pose pose) {
    pose.hips.up -= 3;
    pose.sprig = 22;
    return pose;
}

void loops(Reel& reel, std::string_view activity, const std::function<Pose(double)>& poseAt) {
    for (const auto [suffix, gaze] : kBearings) {
        const std::string name = std::string(activity).append(suffix);
        reel.start(name, poseAt(0))
            .to(poseAt(gaze), 2)
            .rock(dipped(poseAt(gaze)), poseAt(gaze), 2, 2)
            .to(poseAt(0), 2)
            .end('_' + name);
    }
}

void stopListening(Reel& reel) {
    reel.start("NaslouchaKonec", listening(0)).rest(8, "_NaslouchaKonec");
}

/// With his hands in his coat, where the flute is.
constexpr Pose kFetching{.gaze = -14, .leftHand = {11, -11, 3}, .rightHand = {15, -18, 0}};

} // namespace

void filmListening(Reel& reel) {
    reel.start("NaslouchaStart").to(listening(0), 4).end("_NaslouchaStart");
    loops(reel, "Nasloucha", listening);
    stopListening(reel);
}

void filmPlaying(Reel& reel, double shine) {
    const auto poseAt = [shine](double gaze) { return playing(gaze).with(&Pose::shine, shine); };
    reel.start("FletnaStart")
        .to(kFetching, 3)
        .to(poseAt(0), 4)
        .label("_PlayStart")
        .hold(2)
        .end("_FletnaStart");
    loops(reel, "Hraje", poseAt);
    reel.start("FletnaKonec", poseAt(0)).to(kFetching, 4).rest(3, "_FletnaKonec");
}

void filmJoiningIn(Reel& reel) {
    reel.start("NaslouchaHraje", listening(0))
        .to(kFetching, 6)
        .to(playing(0).with(&Pose::shine, 1), 8)
        .end("_Hraje");
    // A walk order can still end the listening while he joins in.
    stopListening(reel);
}

} // namespace q3::art
