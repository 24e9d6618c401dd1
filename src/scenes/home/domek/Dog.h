#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

/// The dog (pes) in front of his kennel. He sleeps until he is touched, or the gnome stops beside him.
class Dog final : public Feature {
public:
    Dog(ScriptedScene& scene, Container& meadow);

    void sleep();
    /// Any clip but the sleeping one. He cannot be touched meanwhile.
    void perform(std::string_view clip);
    [[nodiscard]] const ClipSlot& slot() const { return *mSlot; }

    /// The first time that the gnome is home under turning stars, he goes to the dog by himself.
    void awaitHomecoming();

private:
    void doTrick();
    [[nodiscard]] std::string_view drawTrick() const;
    void settle();
    [[nodiscard]] bool wantsToLick() const;
    void lick();
    void onLicked();

    Container& mMeadow;
    Ref<ClipSlot> mSlot;
    std::string mLastPerformed;
    bool mGnomeIsComing = false;
};

} // namespace q3::domek
