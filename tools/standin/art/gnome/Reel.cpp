/*
 * Turns poses into a sheet: a list of distinct pictures, a list of frames that index them, and
 * labels on frames. The moves and cycles go through show, which draws a pose when it is new and
 * remembers it as the start of the next move. Holding repeats the last index, so a frame must
 * exist before hold or finish, and finish comes last because it moves the sheet out.
 */
#include "art/gnome/Reel.h"

#include "art/gnome/Figure.h"

#include <cmath>

namespace q3::art {
namespace {

constexpr double kShadowDepth = 1.6;

} // namespace

Reel& Reel::label(std::string_view name) {
    // Frames count from 1, so the label names the frame added next.
    mSheet.labels.push_back({static_cast<int>(mSheet.frames.size()) + 1, std::string(name)});
    return *this;
}

Reel& Reel::show(const Pose& pose) {
    mPose = pose;
    // The map offers the index that a new picture is about to get, so exactly one picture must be
    // pushed when the key is new.
    const auto [picture, isNew] = mPictures.try_emplace(blend(pose, pose, 0), mSheet.pictures.size());
    if (isNew) {
        Pen pen(Matrix::translation(mPivot.x, mPivot.y), kShadowDepth);
        drawGnome(pen, pose);
        mSheet.pictures.push_back(pen.finish());
    }
    mSheet.frames.push_back(picture->second);
    return *this;
}

Reel& Reel::hold(int frames) {
    mSheet.frames.insert(mSheet.frames.end(), frames, mSheet.frames.back());
    return *this;
}

Reel& Reel::to(const Pose& pose, int frames) {
    const Pose from = mPose;
    for (int frame = 1; frame < frames; ++frame) {
        // The cosine makes the move start and stop gently: over 4 frames the shares are about
        // 0.15, 0.5 and 0.85, and then the pose itself is shown.
        show(blend(from, pose, (1 - std::cos(kPi * frame / frames)) / 2));
    }
    return show(pose);
}

Reel& Reel::rock(const Pose& one, const Pose& other, int frames, int times) {
    for (int time = 0; time < times; ++time) {
        to(one, frames).to(other, frames);
    }
    return *this;
}

Reel& Reel::cycle(int frames, const std::function<Pose(double)>& poseAt) {
    for (int frame = 0; frame < frames; ++frame) {
        show(poseAt(1.0 * frame / frames));
    }
    return *this;
}

Sheet Reel::finish() {
    // A sheet wraps round as soon as it stands on its last frame, so no sequence may end there.
    hold(1);
    return std::move(mSheet);
}

} // namespace q3::art
