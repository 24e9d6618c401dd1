#include "scenes/space/vesmir/PlanetSprite.h"

#include "engine/Engine.h"
#include "engine/time/Tween.h"
#include "scenes/kit/Placement.h"

#include <cmath>

namespace q3::vesmir {

namespace {

constexpr double kBobHeight = 12.5;
constexpr double kLongestCloudPause = 3;

} // namespace

PlanetSprite::PlanetSprite(std::span<const Piece> pieces, std::span<const Cloud> clouds) {
    for (const Piece& row : pieces) {
        const auto image = addPiece(row.image, row.at);
        image->setPivot(row.pivot);
        image->setRotation(row.rotation);
        if (row.sway.slow != 0)
            mBranches.emplace_back(image, row.sway);
    }
    for (const Cloud& cloud : clouds) {
        const auto image = addPiece(cloud.image, cloud.at);
        image->setAlpha(0);
        mCloudSpeeds.emplace_back(image, cloud.speed);
        fadeIn(*image, cloud, 1 + kLongestCloudPause * rng().next());
    }
}

void PlanetSprite::step(double seconds) {
    mSlowPhase += 0.3 * seconds;
    mQuickPhase += 0.5 * seconds;
    const double slow = std::sin(mSlowPhase);
    const double quick = std::sin(mQuickPhase);

    setY(kBobHeight * slow);
    for (const auto& [branch, sway] : mBranches)
        branch->setRotation(branch->rotation() + sway.slow * slow + sway.quick * quick);
    for (const auto& [cloud, speed] : mCloudSpeeds)
        cloud->setX(cloud->x() + speed * seconds);
}

Ref<Image> PlanetSprite::addPiece(std::string_view image, Point at) {
    auto added = addImage(*this, std::string("Vesmir/Vesmir1/").append(image), {at});
    added->setName(image);
    return added;
}

void PlanetSprite::fadeIn(Image& image, const Cloud& cloud, double delay) {
    tween(scope(), image, cloud.fadeInSeconds).alpha(1).delay(delay).then([this, &image, &cloud] {
        onMrakVisible(image, cloud);
    });
}

void PlanetSprite::onMrakVisible(Image& image, const Cloud& cloud) {
    tween(scope(), image, cloud.fadeOutSeconds)
        .alpha(0)
        .delay(cloud.staySeconds)
        .then([this, &image, &cloud] { onMrakAway(image, cloud); });
}

void PlanetSprite::onMrakAway(Image& image, const Cloud& cloud) {
    image.setX(cloud.restartX);
    if (cloud.restartY)
        image.setY(cloud.restartY->top + cloud.restartY->range * rng().next());
    fadeIn(image, cloud, kLongestCloudPause * rng().next());
}

} // namespace q3::vesmir
