#pragma once

#include "scenes/home/domek/Dream.h"

namespace q3::domek {

class Light;

/// The bed (postel). The gnome sleeps in it until his dream is over or something wakes him.
class Bed final : public Feature {
public:
    Bed(ScriptedScene& scene, House& house, Light& light, Dream& dream);

    /// Does nothing unless he is asleep.
    void wake();

private:
    void onTouched();
    void goToBed();
    void lieDown();
    void getUp();
    void stand();
    void showClip(std::string_view name);

    House& mHouse;
    Light& mLight;
    Dream& mDream;
};

} // namespace q3::domek
