#pragma once

#include "scenes/space/mesicek/ViewFeature.h"

namespace q3::mesicek {

/// The view of the burrow (nora): its layer, its music, and the gnome's place at each entry.
class Burrow final : public ViewFeature {
public:
    explicit Burrow(ScriptedScene& scene);

    [[nodiscard]] Container& layer() const { return *mLayer; }
    void enter();
    void leave();

    /// Only the key keeps the beetle in its trance once the gnome has been away.
    void endTranceWithoutKey();
    static void playTranceMusic();

private:
    void initNora();
    void initNoraState();
    void placeGnome();

    /// The camera moves the holder, and the tremor shakes the layer inside it.
    Container& mHolder;
    Ref<Container> mLayer;
    TaskHandle mSilence;
};

} // namespace q3::mesicek
