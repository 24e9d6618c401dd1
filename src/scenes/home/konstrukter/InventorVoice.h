#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"

#include <array>

namespace q3::konstrukter {

/// The inventor's mumbling (mumlani), shouts (vykrik) and welding (svarovani), louder the nearer the gnome
/// is.
class InventorVoice final : public Feature {
public:
    InventorVoice(ScriptedScene& scene, Container& layer);

    /// Sets the volume by the gnome's distance.
    void changeKonstrukterVolume();
    /// For the start of a cut-scene, whose labels then bring him nearer.
    static void setFarAway();
    void silence(double seconds = 0);

private:
    enum Channel { Speech, Work };

    void addCues();
    void comeNearer(double volume);

    Container& mLayer;
    std::array<Ref<SoundChannel>, 2> mChannels;
};

} // namespace q3::konstrukter
