#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class ClipSlot;
}

namespace q3::brambory {

/// The bumblebee (čmelák) trapped in the cave. It flies between four perches until tuber H opens the way
/// out, then flies to it and crawls out.
class Bee final : public Feature {
public:
    Bee(ScriptedScene& scene, ClipSlot& holder);

    /// Puts the bee on its perch, unless it is free already.
    void start();
    /// Tuber H has reached the top: the bee makes for the way out, at once if it is perched.
    void escape();
    /// From the escape's camera move until the bee is out; the zoom stays the camera's meanwhile.
    [[nodiscard]] bool escaping() const { return bVyliza; }

private:
    /// Chooses the next flight from where the record says the bee is.
    void replaceCmelakAnim();
    void onCmelakLet();
    void land();
    void crawlingOut();
    void out();

    ClipSlot& sprCmelak;
    /// The perch that it sits on, or that its flight began at.
    int currentCmelPos = 1;
    TaskHandle dcCmelak;
    bool bVyliza = false;
};

} // namespace q3::brambory
