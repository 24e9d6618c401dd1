#pragma once

#include "effects/emitters/BatchEmitter.h"

namespace q3 {

/// How the particles of a `Smoke5` grow and move in a frame. The A values hold for the first three tenths of
/// a life, the B values afterwards.
struct Billow {
    /// The scale at birth, and what is gained in a life.
    double lowScale = 0.5;
    double highScale = 3;
    // To the right: 1 goes with the particle's alpha, 2 with chance and 3 with its age.
    double addXA1 = 0.2;
    double addXA2 = 0.3;
    double addXB1 = 0.1;
    double addXB2 = 0.1;
    double addXB3 = 3.5;
    // Upwards: 1 is fixed and 2 goes with chance.
    double addYA1 = 0.32;
    double addYA2 = 0.3;
    double addYB1 = 0.32;
    double addYB2 = 0.3;
};

/// Mist or dust that rises for ever from a list of points, under way from the first frame. Its alpha is 0.9
/// at first.
class Smoke5 final : public BatchEmitter {
public:
    /// Throws when there is no point.
    Smoke5(int count, const Ref<Texture>& texture, std::span<const Point> points, const Billow& motion = {});

    Billow billow;

private:
    struct Particle {
        /// The age, from 0 to 1.
        double time = 0;
        double speed = 0;
        Point position;
        double rotation = 0;
    };

    void advanceTime(double seconds) override;
    void respawn(Particle& particle) const;
    void move(Particle& particle) const;
    void show(std::size_t index, double alpha);

    std::vector<Point> mEmiters;
    std::vector<Particle> mParticles;
};

} // namespace q3
