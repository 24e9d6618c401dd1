/*
 * Builds the turtle's shell from a table of buttons and turns presses into combinations. A touch
 * is traced to its button, the button reports back through onPop() and onUnpop(), and the count
 * says whether the code or the full set is complete. Either one is told to the owner only while
 * its scene is current, and then the buttons are set to spring back and the count starts afresh.
 */
#include "scenes/yellow/zelvak/Shell.h"

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/display/Discard.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Delay.h"
#include "game/core/Global.h"
#include "game/core/sound/Sounds.h"
#include "scenes/kit/Services.h"
#include "scenes/yellow/zelvak/ShellButton.h"

#include <algorithm>

namespace q3::zelvak {

namespace {

struct ButtonRow {
    std::string_view name;
    Point at;
    // Part of the code; twelve of the 26 buttons are.
    bool code = false;
};

/// Bottom first.
constexpr ButtonRow kButtons[] = {
    {"L16", {157.25, 56.5}},  {"L15", {243, 35}},       {"L14", {107, 116}, true}, {"L13", {290, 85}},
    {"L12", {379, 86}, true}, {"L11", {465, 97}},       {"L10", {163, 172}, true}, {"L9", {342, 150}, true},
    {"L8", {432, 149}, true}, {"L7", {210, 244}, true}, {"L6", {309, 231}, true},  {"L5", {478, 216}, true},
    {"L4", {553, 219}},       {"L3", {355, 313}},       {"L2", {444, 299}},        {"L1", {519, 285}, true},
    {"M7", {340, 45}},        {"M6", {209, 108}},       {"M5", {264, 167}},        {"M4", {514, 171}},
    {"M3", {404, 233}},       {"M2", {281, 318}, true}, {"M1", {589, 301}},        {"S3", {84, 192}, true},
    {"S2", {64, 250}, true},  {"S1", {123, 241}},
};

struct SizeSounds {
    std::string_view pop;
    int popVariants;
    std::string_view back;
    int backVariants;
};

/// By `ButtonSize`.
constexpr SizeSounds kSounds[] = {
    {"Zelvak/PlkZL", 3, "Zelvak/PlkL", 5},
    {"Zelvak/PlkZM", 2, "Zelvak/PlkM", 5},
    {"Zelvak/PlkZS", 2, "Zelvak/PlkS", 2},
};

constexpr double kCodeFollowUp = 5;
/// After a combination the buttons spring back within this much of each other.
constexpr double kSpringBackAfter = 5;
// The random share is drawn per button: a draw of 0.4 gives 5 + 0.5 * 0.4 = 5.2 seconds.
constexpr double kSpringBackSpread = 0.5;

const SizeSounds& soundsOf(const ShellButton& button) {
    // The size read from the button's name is the index, so kSounds must keep the order of
    // ButtonSize.
    return kSounds[static_cast<int>(sizeOf(button.name()))];
}

} // namespace

Shell::Shell(ShellOwner& owner, Scope& work) : mOwner(owner), mWork(work) {
    setName("Shell");
    const auto picture = assets().getImage("Zelvak/ZelvakMain/ZelvakZelvaShell");
    // Touches on the bare shell arrive too, but the picture's parent is the shell and not a
    // button, so onTouch() lets them pass on.
    picture->setTouchable(true);
    addChild(picture);
    for (const ButtonRow& row : kButtons) {
        auto button = emplaceChild<ShellButton>(*this, mWork, row.name);
        button->setPosition(row.at);
        if (row.code)
            button->setNumId(ShellButton::kCodeId);
        mButtons.push_back(std::move(button));
    }
    touched.connect(mWork, [this](TouchEvent& event) { onTouch(event); });
}

Shell::~Shell() = default;

void Shell::onTouch(TouchEvent& event) {
    const Container* parent = event.target().parent();
    // The target is the picture inside a button, so its parent is compared with the buttons.
    const auto found = std::ranges::find_if(
        mButtons, [parent](const Ref<ShellButton>& button) { return button.get() == parent; });
    if (found == mButtons.end())
        return;
    // Later phases of a touch on a button are held back as well, though only its beginning
    // presses.
    event.stopPropagation();
    if (event.find(*this, TouchPhase::Began))
        (*found)->onPressed();
}

void Shell::onPop(ShellButton& button) {
    // Counted before the sound, and the completed combination is handled last, so its own sound
    // comes after the pop.
    const Combination completed = mCount.pop(button.code());
    sounds().playSoundVariation(soundsOf(button).pop, soundsOf(button).popVariants);
    if (completed == Combination::Code)
        onCode();
    else if (completed == Combination::Full)
        onFull();
}

void Shell::onUnpop(ShellButton& button) {
    mCount.unpop(button.code());
    sounds().playSoundVariation(soundsOf(button).back, soundsOf(button).backVariants);
}

void Shell::onCode() {
    log("KOD ZAMACKNUTY!");
    if (!mOwner.isCurrentScene())
        return;
    mOwner.codeEntered(*this);
    sounds().playSound("Zelvak/PlkComplet2");
    // Replaces a follow-up still waiting from an earlier code, so only the latest one arrives. Its
    // 5 seconds match the shortest spring-back delay.
    dcUnpop.replace(delayCall(mWork, kCodeFollowUp, [this] { onUnpopKod(); }));
    unpopAllSoon();
    mCount.reset();
}

void Shell::onFull() {
    log("VSE ZAMACKNUTY!");
    if (!mOwner.isCurrentScene())
        return;
    mOwner.allPressed();
    sounds().playSound("Zelvak/PlkComplet1");
    unpopAllSoon();
    mCount.reset();
    // A follow-up still waiting from an earlier code is dropped, since the full set has taken its
    // place.
    dcUnpop.cancel();
}

void Shell::onUnpopKod() {
    // Asked again because the player may have left the scene during the delay.
    if (mOwner.isCurrentScene())
        mOwner.codeFollowUp();
}

void Shell::unpopAllSoon() {
    for (auto button = mButtons.rbegin(); button != mButtons.rend(); ++button)
        (*button)->unpopTimeout(kSpringBackAfter + kSpringBackSpread * rng().next());
}

void Shell::dispose() {
    // Closed first, so that neither the touch handler nor the delayed follow-up can run on a shell
    // whose buttons are gone. The scope belongs to the caller, and other work tied to it ends here
    // too.
    mWork.close();
    for (Ref<ShellButton>& button : mButtons)
        discard(button);
    mButtons.clear();
    disposeChildren();
    Container::dispose();
}

} // namespace q3::zelvak
