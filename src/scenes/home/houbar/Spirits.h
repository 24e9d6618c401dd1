#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::houbar {

/// The mushroom spirits (podhoubi: the mycelium). They dance once all their heads are out, and go if the
/// gnome walks off before that.
class Spirits final : public Feature {
public:
    Spirits(ScriptedScene& scene, Container& layer);

    [[nodiscard]] bool shown() const { return mSpirit.shown(); }
    void come();
    void dance();

private:
    void onDanceEnd();
    void onGnomeLeaves();
    void fadeOut();
    void remove();

    Container& mLayer;
    SpiritTrail mSpirit;
    Ref<SoundChannel> mChannelZpev; ///< the song
    TaskHandle mFade;
};

} // namespace q3::houbar
