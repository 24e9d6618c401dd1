/*
 * Reads the cover picture, turning a failure into a message for the player, and scales it to fill
 * the stage.
 */
#include "app/Cover.h"

#include "platform/files/DataFolder.h"
#include "platform/image/ImageCodec.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr std::string_view kFile = "Cover.jpg";

Bitmap readCover(const DataFolder& data) {
    try {
        return decodeImage(data.read(kFile));
    } catch (const std::exception& error) {
        fail("Cannot read {} in the data folder {} ({}). Reinstall the game, or name another folder with "
             "--data.",
             kFile, data.root(), error.what());
    }
}

} // namespace

Cover::Cover(const DataFolder& data) : Image(Texture::fromBitmap(readCover(data))) {
    setAlpha(0);
}

void Cover::fit(Point stageSize) {
    // The larger ratio leaves no gap: a 1000 by 1000 picture on 1920 by 1080 gets 1.92 and stands
    // at y = -420, cut off evenly.
    const double scale = std::max(stageSize.x / size().x, stageSize.y / size().y);
    setScale(scale);
    setPosition((stageSize - size() * scale) * 0.5);
}

} // namespace q3
