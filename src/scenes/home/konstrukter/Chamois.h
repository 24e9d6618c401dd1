#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/GnomeDouble.h"

namespace q3::konstrukter {

/// The chamois (kamzik) passes far off and close by in turn. The near one turns back (zpet) when it sees the
/// gnome; if he hides in the tunnel until it has reached its last stop, he can ride it.
class Chamois final : public Feature {
public:
    Chamois(ScriptedScene& scene, Container& back, Container& middle, GnomeDouble& gnomeDouble);

    [[nodiscard]] DisplayObject& nearHolder() const { return *mNear; }
    /// The next one comes between these many seconds from now.
    void expectIn(double earliest, double latest);
    [[nodiscard]] bool isRodeoPossible() const { return mRodeoPossible; }
    /// From its last stop.
    void scareOff();

private:
    void addStops();
    void addRodeo();
    void come();
    void replaceAnimKamzik(std::string_view id);
    void reachLastStop();
    void leaveLastStop();
    void leave(TimelineMovie& chamois);
    void setRodeoPossible(bool possible);
    void mount();
    void dismount();
    [[nodiscard]] bool hearsFlute() const;
    [[nodiscard]] bool startled() const;

    Container& mLayer;
    GnomeDouble& mDouble;
    Ref<ClipSlot> mFar;
    Ref<ClipSlot> mNear;
    TaskHandle mTimer;
    bool mNextIsNear = false;
    bool mRodeoPossible = false;
    bool mRiding = false;
};

} // namespace q3::konstrukter
