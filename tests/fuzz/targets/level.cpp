#include "fuzz/AssetsRun.h"
#include "fuzz/FuzzTarget.h"

using namespace q3;

/// Any file either ends on the fatal-error screen, or can be shown, restored and unloaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AssetsRun run;
    if (!loadPack(run.headless, "Pack", {Bytes(data, data + size)}))
        return 0;
    for (const int id : {0, 600, 601})
        run.exercise(id);
    run.engine.stage().addChild(run.assets.getImage("Image"));
    AssetsRun::attempt([&] { run.assets.getTextureAnim("Sheet")->gotoAndPlay("Label"); });
    run.play(4);
    run.headless.window().post(WindowNotice::ContextLost);
    run.play(8);
    run.assets.unloadLevel("Pack");
    run.play(1);
    return 0;
}
