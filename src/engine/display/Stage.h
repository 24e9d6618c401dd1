#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// The top of the display tree, as large as the window.
class Stage final : public Container {
public:
    [[nodiscard]] double stageWidth() const { return mSize.x; }
    [[nodiscard]] double stageHeight() const { return mSize.y; }
    [[nodiscard]] Point size() const { return mSize; }
    /// Never below one unit, so that it is safe to divide by.
    void setSize(double width, double height);

    /// A touch that hits nothing else hits the stage.
    [[nodiscard]] DisplayObject* hitTest(Point local) override;

private:
    Point mSize{1920, 1080};
};

} // namespace q3
