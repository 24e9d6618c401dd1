/*
 * A press shows the picture, starts the spring-back delay and tells the shell, which hears again
 * when the delay ends. The shell may put a silent spring-back in place of that one; both use the
 * same task handle. No flag says that a button is down: the picture's opacity is the state.
 */
#include "scenes/yellow/zelvak/ShellButton.h"

#include "assets/Assets.h"
#include "engine/display/Discard.h"
#include "engine/display/Image.h"
#include "engine/time/Delay.h"
#include "game/core/Global.h"
#include "game/core/Screen.h"
#include "scenes/yellow/zelvak/Shell.h"

#include <fmt/format.h>

namespace q3::zelvak {

namespace {

/// Seconds before a button springs back, by size; a mobile device halves them.
constexpr double kDelays[] = {37.2, 16.3, 4};

} // namespace

// An empty name, like one with any other first letter, gives Small.
ButtonSize sizeOf(std::string_view name) {
    switch (name.empty() ? 'S' : name.front()) {
    case 'L': return ButtonSize::Large;
    case 'M': return ButtonSize::Medium;
    default: return ButtonSize::Small;
    }
}

ShellButton::ShellButton(Shell& shell, Scope& work, std::string_view name)
    : mShell(shell), mWork(work),
      mImage(assets().getImage(fmt::format("Zelvak/ZelvakMain/ZelvakZelvaButton{}", name))) {
    setName(name);
    mImage->setName(name);
    mImage->setTouchable(true);
    addChild(mImage);
    mDelay = kDelays[static_cast<int>(sizeOf(name))];
    if (global().screen().isMobile())
        mDelay /= 2;
    unpop();
}

bool ShellButton::down() const {
    return mImage->alpha() > 0;
}

void ShellButton::onPressed() {
    if (down())
        return;
    mImage->setAlpha(1);
    mImage->setCursor(Cursor::Auto);
    // Started before the shell hears of the press, so that a silent spring-back asked for during
    // onPop replaces this one, and not the other way round.
    mDelayedCall.replace(delayCall(mWork, mDelay, [this] { springBack(); }));
    mShell.onPop(*this);
}

void ShellButton::springBack() {
    unpop();
    mShell.onUnpop(*this);
}

void ShellButton::unpop() {
    mImage->setAlpha(0);
    mImage->setCursor(Cursor::Button);
}

void ShellButton::unpopTimeout(double delay) {
    mDelayedCall.replace(delayCall(mWork, delay, [this] { unpop(); }));
}

void ShellButton::dispose() {
    mDelayedCall.cancel();
    discard(mImage);
    Container::dispose();
}

} // namespace q3::zelvak
