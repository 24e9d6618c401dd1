#pragma once

namespace q3::zelvak {

/// What a button that has just gone down completes on the shell.
enum class Combination {
    None,
    Code, ///< the code buttons are down, and no other
    Full, ///< every button is down
};

/// Counts the buttons of the shell that are down since the last combination.
class ShellCount {
public:
    static constexpr unsigned kButtons = 26;
    static constexpr unsigned kCodeButtons = 12;

    /// Only a button going down can complete a combination.
    Combination pop(bool code);
    /// A button that has sprung back by its own delay.
    void unpop(bool code);
    void reset();

    [[nodiscard]] unsigned popped() const { return mPopped; }
    [[nodiscard]] unsigned poppedCode() const { return mPoppedCode; }

private:
    unsigned mPopped = 0;
    unsigned mPoppedCode = 0;
};

} // namespace q3::zelvak
