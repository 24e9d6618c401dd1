#pragma once

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <cstdlib>

namespace q3 {

/// Whether a pixel of a picture has a colour, give or take the GPU's rounding.
inline testing::AssertionResult hasColor(const Bitmap& picture, int x, int y, Color expected,
                                         int tolerance = 2) {
    const Color actual = picture.pixel(x, y) & kWhite;
    for (const int shift : {0, 8, 16})
        if (std::abs(int(actual >> shift & 0xFF) - int(expected >> shift & 0xFF)) > tolerance)
            return testing::AssertionFailure()
                   << fmt::format("pixel ({}, {}) is {:06X}, not {:06X}", x, y, actual, expected);
    return testing::AssertionSuccess();
}

/// An engine that draws with real GL, off screen and over black.
class PictureTest : public EngineTest {
protected:
    explicit PictureTest(PixelSize size = {64, 64}, Graphics graphics = Graphics::Gl)
        : EngineTest({.size = size, .graphics = graphics}) {}

    /// Draws a frame and reads it back.
    Bitmap shot() {
        mEngine.draw();
        return mHeadless.gpu().readScreen();
    }

    /// Takes one step, in which the GPU's context is replaced.
    void loseContext() {
        mHeadless.window().post(WindowNotice::ContextLost);
        step();
    }
};

} // namespace q3
