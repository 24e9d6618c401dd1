/*
 * Reads a clip file, then stops each clip at frames 1 to 8, draws it and steps an engine. An Error
 * counts as a refusal; other exceptions escape as faults.
 */
#include "engine/Engine.h"
#include "engine/clips/VectorClip.h"
#include "fuzz/FuzzTarget.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/image/Bitmap.h"

using namespace q3;

/// Any file is either refused, or its clips can be stepped, heard and drawn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kFramesTried = 8;
    try {
        // Read before the platform is built, so a refused file costs little.
        clip::File file = clip::readFile({data, size});
        HeadlessPlatform headless;
        headless.audio().startCapture();
        Engine engine(headless.platform(), 1);
        Bitmap bitmap(64, 64);
        for (const auto& clip : VectorClip::load(std::move(file)))
            for (int frame = 1; frame <= kFramesTried; ++frame) {
                clip->gotoAndStop(frame);
                clip->draw(bitmap);
                engine.step();
            }
    } catch (const Error&) {
    }
    return 0;
}
