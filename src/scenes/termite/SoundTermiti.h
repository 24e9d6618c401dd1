#pragma once

#include "game/core/sound/StemMixer.h"
#include "game/core/sound/StemPolicy.h"

#include <array>

namespace q3::termite {

/// The termites' choir: three voices over the mound's song, one for each size of termite, which the
/// termites switch on as they sing. Once all three sound at full level as the first voice ends, the finale
/// takes its place, and the scene hears "AndelStart" and later "TermitiZpevEnd".
class SoundTermiti final : public StemPolicy {
public:
    static constexpr int kVoices = 3;

    explicit SoundTermiti(Scope& owner);

    /// Voice 1 to 3 swells to full level; the music fades out for it, and the mix starts unless it plays.
    void enableSound(int voice);
    /// The voice dies away; when none is left on, the music comes back.
    void disableSound(int voice);
    [[nodiscard]] bool enabled(int voice) const;
    /// Every voice is on.
    [[nodiscard]] bool finale() const;
    /// Empty before the first start.
    [[nodiscard]] const Ref<SoundChannel>& channel() const { return mMixer.channel(); }
    [[nodiscard]] StemMixer& mixer() { return mMixer; }
    void dispose() { mMixer.dispose(); }

    bool beforeRequest(StemMixer& mixer) override;
    bool finaleAtLoopEnd(StemMixer& mixer) override;
    void afterFinale(StemMixer& mixer) override;

private:
    [[nodiscard]] static std::size_t stemOf(int voice);

    std::array<bool, kVoices> mEnabled{};
    StemMixer mMixer;
};

} // namespace q3::termite
