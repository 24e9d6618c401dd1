#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/louka/Breeding.h"

#include <array>
#include <functional>
#include <string>

namespace q3::louka {

/// The seven holes where fruit is planted and grows into flowers, each shown by the state clip of its flower
/// type, whose frame is the hole's state.
class Holes final : public Feature {
public:
    Holes(ScriptedScene& scene, const std::array<Container*, kHoles>& holders);

    /// On entry: a new "A" flower where fruit of A has run out, grown seeds, and every hole's flower.
    void plant();
    /// Every hole's hotspots as its state asks; for the gnome stepping out of the vessel.
    void enableAll();

    /// The clip now in the hole (1 to 7), if any.
    [[nodiscard]] TimelineMovie* clip(int hole) const;
    /// The type of the flower last placed in the hole, even after it has gone.
    [[nodiscard]] const std::string& lastType(int hole) const { return mLastTypes.at(hole - 1); }
    /// The hole whose flower clip that is, or 0.
    [[nodiscard]] int holeOf(const DisplayObject& flower) const;
    /// The bumblebee has pollinated the flower: it grows what that frame shows, and is no more tapped.
    void grow(int hole, int frame);
    /// A pull has begun: the clip moves on to its pulling frame, whose movie it gives.
    TimelineMovie& advance(int hole);
    /// The fruit has come off: the record has the hole empty at once, while the clip withers.
    void forget(int hole);
    /// The mandragora has come off: the hole is empty and may be planted at once.
    void removeKytka(int hole);

    [[nodiscard]] static bool anyMandragora();

private:
    void addKytka(const std::string& type, int state, int hole);
    void enableKytkaSensors(int hole, int state, const std::string& type);
    void enableEmpty(int hole);
    bool plantFrom(const Drop& drop);
    /// A label of a flower clip's movie, with the flower's hole.
    void onFlower(std::string_view label, std::function<void(int hole)> handler);
    void ripen(int hole);
    void mandragora(int hole);
    void sing();
    void withered(int hole);
    void changeKytkaState(int hole, int state);

    std::array<Ref<ClipSlot>, kHoles> mSlots;
    std::array<std::string, kHoles> mLastTypes;
};

} // namespace q3::louka
