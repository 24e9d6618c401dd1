#pragma once

#include "scenes/kit/Feature.h"

namespace q3::krater {

class Ball;

/// How the gnome comes into the cave, from the passage, with the ball or back after a blast, and how he
/// leaves it for the devils' cave.
class CaveWalk final : public Feature {
public:
    CaveWalk(ScriptedScene& scene, Ball& ball);

    void arrive();

private:
    static void resume();
    void reachInside();
    void leave();

    Ball& mBall;
    TaskHandle mGaze;
};

} // namespace q3::krater
