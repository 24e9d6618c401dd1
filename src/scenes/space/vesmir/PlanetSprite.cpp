/*
 * Builds a planet from tables of images and moves it by two sine waves: the slow one bobs the
 * whole sprite, and both together sway the branches. The clouds are stepped along with it, so a
 * caller has only `step` to call.
 */
#include "scenes/space/vesmir/PlanetSprite.h"

#include "engine/Engine.h"
#include "scenes/kit/Placement.h"
#include "scenes/space/vesmir/DriftingCloud.h"

#include <cmath>

namespace q3::vesmir {

namespace {

constexpr double kBobHeight = 12.5;
/// Before a cloud's first fade in, at least this and at most a longest pause more.
constexpr double kLeastFirstPause = 1;

} // namespace

PlanetSprite::PlanetSprite(std::span<const Piece> pieces, std::span<const Cloud> clouds) {
    // Pieces are added before clouds, so the clouds are drawn over them.
    for (const Piece& row : pieces) {
        const auto image = addPiece(row.image, row.at);
        image->setPivot(row.pivot);
        image->setRotation(row.rotation);
        // The slow weight marks a branch: a piece where it is 0 is never swayed.
        if (row.sway.slow != 0)
            mBranches.emplace_back(image, row.sway);
    }
    for (const Cloud& cloud : clouds)
        mClouds.emplace_back(addPiece(cloud.image, cloud.at), cloud,
                             kLeastFirstPause + DriftingCloud::kLongestPause * rng().next());
}

// Defined here because the header only declares `DriftingCloud`, and destroying the vector needs
// the whole type.
PlanetSprite::~PlanetSprite() = default;

void PlanetSprite::step(double seconds) {
    mSlowPhase += 0.3 * seconds;
    mQuickPhase += 0.5 * seconds;
    const double slow = std::sin(mSlowPhase);
    const double quick = std::sin(mQuickPhase);

    // Overwrites y with a value from -12.5 to 12.5, so the planet's height must be set on a
    // parent.
    setY(kBobHeight * slow);
    for (const auto& [branch, sway] : mBranches)
        branch->setRotation(branch->rotation() + sway.slow * slow + sway.quick * quick);
    for (DriftingCloud& cloud : mClouds)
        cloud.step(seconds);
}

Ref<Image> PlanetSprite::addPiece(std::string_view image, Point at) {
    auto added = addImage(*this, std::string("Vesmir/Vesmir1/").append(image), {at});
    // `piece` finds the image by this name.
    added->setName(image);
    return added;
}

} // namespace q3::vesmir
