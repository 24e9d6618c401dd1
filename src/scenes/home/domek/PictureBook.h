#pragma once

#include "scenes/kit/Feature.h"

namespace q3::domek {

class Bed;
class Light;

/// The picture book (kniha) beside the bed. Once taken, it is read in the menu.
class PictureBook final : public Feature {
public:
    PictureBook(ScriptedScene& scene, Bed& bed, Light& light);

private:
    void onTouched();
    /// Takes the book.
    void vezmiKnihu();

    Bed& mBed;
    Light& mLight;
    TaskHandle mMenuDelay;
};

} // namespace q3::domek
