#pragma once

#include "engine/display/Image.h"
#include "platform/image/Bitmap.h"

namespace q3 {

class VectorClip;

/// The picture that a vector clip is drawn into: its size in pixels, and where the clip's origin lies in it.
struct ClipArea {
    int width = 254;
    int height = 254;
    Point offset;
};

/// An image that shows a bitmap of its own, placed so that the clip's origin is the parent's.
class ClipCanvas final : public Image {
public:
    explicit ClipCanvas(const ClipArea& area) : ClipCanvas(Bitmap(area.width, area.height), area.offset) {}

    [[nodiscard]] Bitmap& bitmap() { return mBitmap; }
    /// Paints the clip's current frame over what the bitmap holds, and shows the result.
    void paint(const VectorClip& clip);
    /// Frees the bitmap and the texture; painting does nothing afterwards.
    void dispose() override;

private:
    ClipCanvas(Bitmap bitmap, Point offset);

    Bitmap mBitmap;
    Matrix mDrawMatrix;
};

} // namespace q3
