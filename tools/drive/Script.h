#pragma once

#include "drive/Finger.h"
#include "drive/FrameCost.h"
#include "drive/Monkey.h"

#include <span>
#include <string>
#include <vector>

namespace q3 {

/// Plays steps that are written as text, such as "tap:P3", and reports how the game stands afterwards.
class Script {
public:
    explicit Script(Player& player);

    /// Waits for the title screen and runs the steps, up to the first that fails. The report then holds this
    /// run's failure, if any; a finger held at the end stays held for the next run.
    void run(std::span<const std::string> steps);

    /// No step failed, and the game reported no error.
    [[nodiscard]] bool succeeded() const { return errors().empty(); }
    /// One JSON object.
    [[nodiscard]] std::string report() const;

    [[nodiscard]] static bool needsPixels(std::span<const std::string> steps);
    /// One line for each kind of step.
    [[nodiscard]] static std::string help();

private:
    struct Verb;
    static std::span<const Verb> verbs();

    void runStep(std::string_view step);
    [[nodiscard]] std::vector<std::string> errors() const;

    Player& mPlayer;
    Monkey mMonkey;
    Finger mFinger;
    FrameCost mCost;
    std::string mFailure;
};

} // namespace q3
