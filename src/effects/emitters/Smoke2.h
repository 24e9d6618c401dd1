#pragma once

#include "effects/Textures.h"
#include "effects/emitters/QuadEmitter.h"

namespace q3 {

/// Exhaust: particles are born at another object's origin, trail behind its motion and drift away. While that
/// object is gone from the tree or has no size, they are born where it was last.
class Smoke2 final : public QuadEmitter {
public:
    static constexpr int kParticlesPerFrame = 4;

    /// Makes `emitter` transparent.
    Smoke2(DisplayObject& emitter, int count, SmokeTextures textures);

    /// Follows another object from now on; the jump counts as motion.
    void setEmitter(DisplayObject& emitter);
    void dispose() override;

    /// The most that are born in one frame.
    int particlesPerFrame = kParticlesPerFrame;
    /// The scale at birth. Unlike all that follows, it also changes the particles that are alive.
    double lowScale = 0.2;
    /// The scale gained while fading from 1 to 0.
    double highScale = 2;
    double alphaStart = 1;
    /// The least alpha lost in a frame.
    double minSpeed = 0.01;
    /// The drift in a frame.
    double forceX = 1.5;
    double forceY = 0;

private:
    struct Particle {
        Point position;
        /// At alpha 1; it dies down with the alpha.
        Point velocity;
        Point drift;
        double growth = 0;
        double rotation = 0;
        double speed = 0;
        /// The slot is free at 0 or less.
        double alpha = 0;
        std::size_t texture = 0;
    };

    void advanceTime(double seconds) override;
    void followEmitter();
    [[nodiscard]] Particle newParticle(Point velocity) const;

    SmokeTextures mTextures;
    std::vector<Particle> mParticles;
    Ref<DisplayObject> mEmitter;
    /// A pool may hand the object out again, to play another part under another name.
    std::string mEmitterName;
    Point mSource;
    /// The emitter's vertical scale over its horizontal one.
    double mShape = 1;
};

} // namespace q3
