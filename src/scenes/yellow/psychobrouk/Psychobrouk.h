#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The psycho beetle: a hollow trunk with a giant beetle asleep on a stage. Plucking its antennae in the
/// right order wakes it into a trance, and in the trance a longer tune brings the Jing-Jang out of it. The
/// way up to the antennae goes past a smoking chimney, a cook's house and a pull cord.
class Psychobrouk final : public ScriptedScene {
public:
    void onInit() override;

private:
    void buildMiddle(Container& middle);
    void lookOfTheMode();
};

} // namespace q3
