/*
 * Builds a dark panel with a text box inside it, then scales and centres the two as one, on
 * construction and again whenever the engine reports a resize.
 */
#include "game/system/Notice.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/display/TextBox.h"
#include "game/core/camera/CameraFit.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr PixelSize kTextSize{1200, 190};
constexpr TextStyle kStyle{.size = 36, .color = 0xF4E9CF};
constexpr double kMargin = 48;
constexpr Color kPanel = 0x2A2838;

} // namespace

Notice::Notice(std::string_view text) : mText(text) {
    const Point size{kTextSize.width + 2 * kMargin, kTextSize.height + 2 * kMargin};
    emplaceChild<Quad>(size.x, size.y, kPanel);
    const auto box = emplaceChild<TextBox>(kTextSize.width, kTextSize.height, kStyle);
    box->setPosition(kMargin, kMargin);
    box->setText(text);

    // The pivot is the panel's centre, so fitStage() can place it at the middle of the stage
    // whatever the scale.
    setPivot(size * 0.5);
    fitStage();
    engine().resized.connect(scope(), [this] { fitStage(); });
}

void Notice::fitStage() {
    const Point stage = engine().stage().size();
    // The smaller ratio wins, so a stage twice kGameWidth wide but just kGameHeight high gives a
    // scale of 1.
    setScale(std::min(stage.x / kGameWidth, stage.y / kGameHeight));
    setPosition(stage * 0.5);
}

} // namespace q3
