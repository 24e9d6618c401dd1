#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/GnomeDouble.h"

namespace q3::konstrukter {

/// The plastic bottle (petka) on the walkway. The gnome cuts (reze) its top off with the knife (kudla).
class Bottle final : public Feature {
public:
    Bottle(ScriptedScene& scene, Container& layer, GnomeDouble& gnomeDouble);

    [[nodiscard]] bool whole() const { return mTop->visible(); }
    /// Only its bottom is left standing.
    void showCut();
    /// It takes touches and items again, if it is whole.
    void enable() const;

private:
    bool offerKnife(const Drop& drop);
    void cut();
    void carryOff();
    void hideWhole();

    GnomeDouble& mDouble;
    Ref<Image> mTop;
    Ref<Image> mBottom;
    Ref<Image> mStub;
};

} // namespace q3::konstrukter
