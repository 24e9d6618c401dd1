#pragma once

#include "engine/display/Container.h"
#include "scenes/yellow/zelvak/ShellCount.h"

#include <vector>

namespace q3 {
class TouchEvent;
} // namespace q3

namespace q3::zelvak {

class Shell;
class ShellButton;

/// What the shell asks of the turtle scene when a combination is complete.
class ShellOwner {
public:
    virtual ~ShellOwner() = default;

    /// Combinations count only while the turtle's scene is the current one.
    [[nodiscard]] virtual bool isCurrentScene() const = 0;
    /// The code buttons are down, and no other.
    virtual void codeEntered(Shell& shell) = 0;
    /// Five seconds after the code.
    virtual void codeFollowUp() = 0;
    /// Every button is down.
    virtual void allPressed() = 0;
};

/// The turtle's shell with its 26 press buttons, one instance per visit, which every turtle animation that
/// shows the shell places. It takes touches itself: a button pops as the finger goes down, and the touch
/// goes no further, so that the camera does not pan.
class Shell final : public Container {
public:
    /// Everything that it starts ends with `work`, or with its disposal.
    Shell(ShellOwner& owner, Scope& work);
    ~Shell() override;

    void onPop(ShellButton& button);
    void onUnpop(ShellButton& button);
    void onUnpopKod();

    /// Whether it takes touches at all. Buttons that are down keep their delays.
    void setEnabled(bool enabled) { setTouchable(enabled); }
    [[nodiscard]] const ShellCount& count() const { return mCount; }
    void dispose() override;

private:
    void onTouch(TouchEvent& event);
    void onCode();
    void onFull();
    /// Every button springs back silently, each at its own moment.
    void unpopAllSoon();

    ShellOwner& mOwner;
    Scope mWork;
    ShellCount mCount;
    std::vector<Ref<ShellButton>> mButtons;
    TaskHandle dcUnpop;
};

} // namespace q3::zelvak
