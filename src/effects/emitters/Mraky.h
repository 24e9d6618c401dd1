#pragma once

#include "effects/emitters/BatchEmitter.h"

namespace q3 {

/// Clouds (mraky) that appear one after another, swell, wobble to the right, fade and start again.
class Mraky final : public BatchEmitter {
public:
    /// One cloud for each texture of one atlas, the last one first. It begins after `delay` seconds.
    explicit Mraky(std::span<const Ref<Texture>> textures, double delay = 0, double opacity = 0.5);

    /// The area in which a cloud starts, to the right of the origin and below it.
    double rndEndX = 50;
    double rndEndY = 100;

private:
    struct Cloud {
        /// The age, from 0 to 1.
        double time = 0;
        Point position;
        // The wobble along each axis.
        Point phase;
        Point amplitude;
    };

    void advanceTime(double seconds) override;
    [[nodiscard]] Cloud newCloud() const;
    void advanceCloud(std::size_t index);

    std::vector<Cloud> mClouds;
    std::size_t mEmitted = 0;
    /// Seconds that may be spent on emissions.
    double mBudget = 0;
};

} // namespace q3
