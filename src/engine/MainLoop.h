#pragma once

namespace q3 {

class Engine;

/// Runs the engine by the platform's clock: sixty steps a second, whatever the display's rate.
class MainLoop {
public:
    /// After a stall, no more steps than these are made up for; for the rest only the sounds go on.
    static constexpr int kMaxStepsPerFrame = 4;
    /// A minimised game draws nothing and wakes only once for so many steps.
    static constexpr int kStepsPerNap = 12;

    explicit MainLoop(Engine& engine);

    /// Until `Engine::quit`.
    void run();
    /// Sleeps until a step is due, takes the steps that are due, and draws.
    void runFrame();

private:
    void dropTimeBefore(double timeMs);

    Engine& mEngine;
    double mNextStepMs;
};

} // namespace q3
