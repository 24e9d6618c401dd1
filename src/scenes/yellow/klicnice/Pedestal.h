#pragma once

#include "scenes/kit/Feature.h"

namespace q3::klicnice {

class Chamber;

/// The hole in the floor: at the end of the psycho tune a pedestal rises out of it with the key (klic) and,
/// once the key is taken, goes down again and the chamber turns back to normal.
class Pedestal final : public Feature {
public:
    Pedestal(ScriptedScene& scene, Chamber& chamber);

    /// While the psycho hole is shown no psycho note is right.
    [[nodiscard]] bool holeShown() const;
    /// The gnome reaches for the key.
    void hideKey();

private:
    void rise();
    void stand();
    void onPsychoEnd();
    void sink();

    Chamber& mChamber;
    Ref<DisplayObject> mKey;
};

} // namespace q3::klicnice
