#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"

#include <optional>
#include <span>

namespace q3::vesmir {

class DriftingCloud;

/// A planet put together from single images, so that it can bob, sway its branches and let clouds drift by.
class PlanetSprite : public Container {
public:
    /// Radians a frame, as the weights of a slow wave and of a quicker one.
    struct Sway {
        double slow = 0;
        double quick = 0;
    };

    struct Piece {
        std::string_view image;
        Point at;
        Point pivot;
        double rotation = 0;
        Sway sway;
    };

    /// It fades in, stays, fades out and starts again from the left, for ever.
    struct Cloud {
        struct Heights {
            double top;
            double range;
        };

        std::string_view image;
        Point at;
        double speed;
        double fadeInSeconds;
        double staySeconds;
        double fadeOutSeconds;
        double restartX;
        /// Without any, it keeps its height.
        std::optional<Heights> restartY;
    };

    ~PlanetSprite() override;

    virtual void step(double seconds);

protected:
    /// Both tables go from the bottom up, and must outlive the sprite.
    PlanetSprite(std::span<const Piece> pieces, std::span<const Cloud> clouds);

    [[nodiscard]] DisplayObject& piece(std::string_view image) const { return *childByName(image); }

private:
    Ref<Image> addPiece(std::string_view image, Point at);

    std::vector<std::pair<Ref<Image>, Sway>> mBranches;
    std::vector<DriftingCloud> mClouds;
    double mSlowPhase = 0;
    double mQuickPhase = 0;
};

} // namespace q3::vesmir
