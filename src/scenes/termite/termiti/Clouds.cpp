#include "scenes/termite/termiti/Clouds.h"

#include "scenes/kit/Kit.h"

namespace q3::termiti {

namespace {

/// Where a cloud starts: anywhere from a little past the left over most of the width.
constexpr double kStartLeft = -200;
constexpr double kStartSpread = 1900;
/// Past this it comes in again on the right.
constexpr double kGoneLeft = -400;
constexpr double kReturnX = 1920;

} // namespace

Clouds::Clouds(ScriptedScene& scene) : Feature(scene) {
    onFrame([this](double seconds) { drift(seconds); });
}

// Cloud 4 is drawn first, behind the others.
void Clouds::addBack(Container& layer) {
    add(layer, "Termiti/Termiti1/Plan3Mrak4", 528, 0.71, 80);
    add(layer, "Termiti/Termiti1/Plan3Mrak3", 627, 0.32, 70);
    add(layer, "Termiti/Termiti1/Plan3Mrak2", 221, 0.46, 60);
    add(layer, "Termiti/Termiti1/Plan3Mrak1", 179, 0.23, 50);
}

void Clouds::addFront(Container& layer) {
    add(layer, "Termiti/Termiti2/Plan1Mrak2", 865, 0.23, 85);
    add(layer, "Termiti/Termiti2/Plan1Mrak1", 894, 0.23, 90);
}

void Clouds::add(Container& layer, std::string_view key, double y, double alpha, double speed) {
    const Ref<Image> image =
        addImage(layer, key, {{kStartLeft + kStartSpread * rng().next(), y}, 1, 0, alpha});
    mClouds.push_back({image, speed});
}

void Clouds::drift(double seconds) const {
    for (const Cloud& cloud : mClouds) {
        DisplayObject& image = *cloud.image;
        image.setX(image.x() - cloud.speed * seconds);
        if (image.x() < kGoneLeft)
            image.setX(kReturnX + image.width());
    }
}

} // namespace q3::termiti
