#pragma once

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace q3 {

/// A rectangle of one colour, with its top left corner at the origin.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = kWhite) : mSize{width, height}, mColor(color) {}

    /// The size before scaling.
    [[nodiscard]] Point size() const { return mSize; }
    void setSize(double width, double height) { mSize = {width, height}; }
    [[nodiscard]] Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }

    void render(Renderer& renderer) override;

protected:
    [[nodiscard]] Rect localBounds() const override { return {0, 0, mSize.x, mSize.y}; }

private:
    Point mSize;
    Color mColor;
};

} // namespace q3
