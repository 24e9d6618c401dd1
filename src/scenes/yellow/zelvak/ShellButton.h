#pragma once

#include "engine/display/Container.h"

#include <string_view>

namespace q3 {
class Image;
} // namespace q3

namespace q3::zelvak {

class Shell;

/// The sizes of the buttons, read from the first letter of a button's name.
enum class ButtonSize { Large, Medium, Small };

[[nodiscard]] ButtonSize sizeOf(std::string_view name);

/// A press button on the turtle's shell. It pops when touched and springs back by itself after a delay that
/// grows with its size. Up, its picture is transparent and it shows the button cursor; down, the picture
/// shows. A code button carries the numeric id `kCodeId`.
class ShellButton final : public Container {
public:
    static constexpr int kCodeId = 1;

    /// Up, with the delay of its size; its delayed calls belong to `work`.
    ShellButton(Shell& shell, Scope& work, std::string_view name);

    [[nodiscard]] bool code() const { return numId() == kCodeId; }
    [[nodiscard]] bool down() const;

    /// Pops the button if it is up.
    void onPressed();
    /// Shows it up; it is neither uncounted nor heard.
    void unpop();
    /// In place of its pending spring-back, a silent one after `delay` seconds.
    void unpopTimeout(double delay);
    void dispose() override;

private:
    void springBack();

    Shell& mShell;
    Scope& mWork;
    Ref<Image> mImage;
    double mDelay = 1;
    TaskHandle mDelayedCall;
};

} // namespace q3::zelvak
