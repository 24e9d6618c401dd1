#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// The progress loader in the bottom right corner: a swaying mushroom (houba) and a bar.
class LoaderHouba final : public Container {
public:
    /// How far the loader is from the right edge, in design units.
    static constexpr double kFirstMargin = 70;
    static constexpr double kMarginAfterResize = 60;

    LoaderHouba();

    void place(Point stageSize, double rightMargin);
    /// `fraction` of the file in hand has been read.
    void setProgress(double fraction);
    /// Shows the next picture when it is due.
    void update(double nowMs);

private:
    Point mSize; ///< unscaled
    Ref<Container> mFill;
    std::vector<Ref<DisplayObject>> mFrames;
    std::size_t mShown = 0;
    double mNextFrameMs = 0;
};

} // namespace q3
