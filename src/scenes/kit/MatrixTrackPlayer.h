#pragma once

#include "assets/blocks/MatrixTrack.h"
#include "engine/display/Container.h"

#include <functional>
#include <vector>

namespace q3 {

/// A cut-out figure whose parts a matrix track places. It has no clock of its own: it shows the frame that
/// its scene asks for, or a fractional frame that the scene moves. Frames beyond the track show its nearest
/// end.
///
///     auto sucker = MatrixTrackPlayer::withImages("Jungle/Prisavka1", "Jungle/JungleMain", 200);
///     sucker->setCurrentFrame(sucker->currentFrame() + speed);
class MatrixTrackPlayer final : public Container {
public:
    /// How a fractional frame becomes a whole one.
    enum class Rounding { TowardZero, HalfUp };

    /// `parts` are the track's parts in its order, the first lowest; they become the player's children. It
    /// shows the frame that `startFrame` gives.
    MatrixTrackPlayer(MatrixTrack track, std::vector<Ref<DisplayObject>> parts, double startFrame,
                      Rounding rounding = Rounding::TowardZero);
    /// The parts are the images that the track's table names, in the image group `group` ("Pack/Group").
    static Ref<MatrixTrackPlayer> withImages(std::string_view key, std::string_view group, double startFrame);

    /// The value last written, neither rounded nor clamped.
    [[nodiscard]] double currentFrame() const { return mCurrentFrame; }
    /// Keeps the value and shows the whole frame that it gives.
    void setCurrentFrame(double frame);
    /// Gives every part its matrix of that frame; nothing when that frame is shown already.
    void setFrame(int frame);
    /// -1 before anything was shown.
    [[nodiscard]] int shownFrame() const { return mShownFrame; }
    /// Called with the frame shown before, each time the parts have taken another frame from then on.
    void onShown(std::function<void(int previous)> shown) { mShown = std::move(shown); }

    void dispose() override;

private:
    MatrixTrack mTrack;
    std::vector<Ref<DisplayObject>> mParts;
    double mCurrentFrame = 0;
    int mShownFrame = -1;
    Rounding mRounding;
    std::function<void(int previous)> mShown;
};

} // namespace q3
