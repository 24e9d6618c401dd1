#pragma once

#include "scenes/kit/Feature.h"

namespace q3::chram {

class Corridor;
class Temple;

/// Which of the two views the scene shows, the temple or the corridor, and the cuts between them at the end
/// of a fade to black.
class Passage final : public Feature {
public:
    Passage(ScriptedScene& scene, Temple& temple, Corridor& corridor);

    /// Builds the view that the entry tag asks for.
    void start();

private:
    void openTemple();
    void climbUp();
    void climbDown();
    void downFromTemple();
    void upIntoTemple();
    void frameTemple();

    Temple& mTemple;
    Corridor& mCorridor;
};

} // namespace q3::chram
