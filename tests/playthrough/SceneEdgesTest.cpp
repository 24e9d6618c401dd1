#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/camera/Camera.h"
#include "platform/image/ImageCodec.h"
#include "support/GameTest.h"
#include "support/Visits.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace q3 {

namespace {

/// The shapes of the player's screen in the first act, a tablet's and a wide monitor's, at half their size:
/// at the plain density a stage of the same shape shows the same, and the pictures are drawn in software.
constexpr PixelSize kStages[] = {{640, 360}, {720, 540}, {1260, 540}};
/// Rounding at the very edge of a layer may leave one line of the stage uncovered.
constexpr int kWidestHairline = 1;
/// The interface lies over the top of the screen; a band beyond the picture runs the whole height anyway.
constexpr double kInterfaceShare = 0.15;

/// The covers that hide what lies beyond the design area are painted in this for the check: where it shows,
/// the camera has gone past the scene's picture. Elsewhere the sky shows through on purpose.
constexpr Color kBeyond = 0xFF00FF;

void paintCovers(SideCovers& covers) {
    for (const Ref<DisplayObject>& cover : covers.layerBoky()->children())
        static_cast<Quad&>(*cover).setColor(kBeyond);
    covers.krytkaBottom().setColor(kBeyond);
}

bool empty(std::uint32_t pixel) {
    constexpr int kRounding = 3;
    for (const int shift : {0, 8, 16})
        if (std::abs(int(pixel >> shift & 0xFF) - int(kBeyond >> shift & 0xFF)) > kRounding)
            return false;
    return true;
}

/// How many whole lines along each edge show nothing.
struct Bands {
    int left = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] bool any() const {
        return left > kWidestHairline || right > kWidestHairline || bottom > kWidestHairline;
    }
};

Bands emptyBands(const Bitmap& picture) {
    const int top = static_cast<int>(picture.height() * kInterfaceShare);
    const auto column = [&](int x) {
        for (int y = top; y < picture.height(); ++y)
            if (!empty(picture.pixel(x, y)))
                return false;
        return true;
    };
    const auto row = [&](int y) {
        for (int x = 0; x < picture.width(); ++x)
            if (!empty(picture.pixel(x, y)))
                return false;
        return true;
    };
    Bands bands;
    while (bands.left < picture.width() && column(bands.left))
        ++bands.left;
    while (bands.right < picture.width() && column(picture.width() - 1 - bands.right))
        ++bands.right;
    while (bands.bottom < picture.height() - top && row(picture.height() - 1 - bands.bottom))
        ++bands.bottom;
    return bands;
}

/// The camera at the ends of its pan, at no zoom, half and full zoom.
std::vector<Shot> extremes(double zoomFactor) {
    std::vector<Shot> shots;
    for (const double zoom : {0.0, zoomFactor / 2, zoomFactor})
        for (const double x : {-1, 0, 1})
            for (const double y : {-1, 0, 1})
                if (x != 0 || y != 0)
                    shots.push_back({x, y, zoom});
    return shots;
}

class SceneEdges : public testing::TestWithParam<std::size_t> {
protected:
    const Visit& mVisit = visits()[GetParam()];
};

/// In space the sky is all around: the map and the moons have no edge to check.
constexpr std::string_view kSpaceScenes[] = {"Vesmir", "Mesicek", "Robot", "Hlidac"};

std::vector<std::size_t> visitsOnTheGround() {
    std::vector<std::size_t> found;
    for (std::size_t visit = 0; visit < visits().size(); ++visit)
        if (std::ranges::count(kSpaceScenes, visits()[visit].level) == 0)
            found.push_back(visit);
    return found;
}

} // namespace

// Wherever the player pans and zooms, no band of what lies beyond the scene's picture shows at its edges.
TEST_P(SceneEdges, ReachTheScreenAtEveryPanAndZoom) {
    for (const PixelSize stage : kStages) {
        Player player({.size = stage, .graphics = Graphics::Gl});
        player.start();
        mVisit.begin(player);
        player.waitForFade();
        paintCovers(player.scene().covers());
        Camera& camera = player.scene().camera();
        for (const Shot& shot : extremes(camera.zoomFactor)) {
            camera.focusTo(shot, Motion::AtOnce);
            player.scene().updateParalax(0);
            const Bitmap picture = player.screenshot();
            const Bands bands = emptyBands(picture);
            if (!bands.any())
                continue;
            const std::string path =
                fmt::format("{}edges-{}-{}x{}-{}-{}-{}.png", testing::TempDir(), mVisit.name, stage.width,
                            stage.height, shot.x, shot.y, shot.zoom);
            savePng(picture, path);
            ADD_FAILURE() << fmt::format(
                "pan ({}, {}), zoom {}: empty {} px on the left, {} px on the right, {} "
                "px at the bottom; see {}",
                shot.x, shot.y, shot.zoom, bands.left, bands.right, bands.bottom, path);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, SceneEdges, testing::ValuesIn(visitsOnTheGround()),
                         [](const auto& row) { return std::string(visits()[row.param].name); });

} // namespace q3
