#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3::konstrukter {

/// The inventor's figure, before his cave (jeskyne) or inside it, and the cave's glow (zare).
class Inventor final : public Feature {
public:
    Inventor(ScriptedScene& scene, Container& layer, DisplayObject& tunnelRock);

    void work();
    void talk();
    [[nodiscard]] bool working() const;
    /// A clip in which he moves a part or the cockpit, behind the cave's mouth.
    void haul(std::string_view clip);
    void comeOut();
    /// While the gnome's clip shows them both.
    void vanish();

    /// The glow's clip ends with "ZareKonec".
    void pauseForGlow();
    void endGlow();

private:
    void replaceAnimKonstrukter(std::string_view id, Point position);
    void goIn();
    void showTransistor(bool shown);

    DisplayObject& mTunnelRock;
    Ref<Image> mCaveCover;
    Ref<ClipSlot> mGlow;
    // He leaves his radio outside when he goes in.
    Ref<Image> mTransistorShadow;
    Ref<Image> mTransistor;
    Ref<ClipSlot> mHolder;
};

} // namespace q3::konstrukter
