#pragma once

#include "game/core/sound/StemMixer.h"
#include "game/core/sound/StemPolicy.h"

#include <functional>

namespace q3::cajovnik {

/// The cicadas' song: each of the three has a voice that sounds as soon as it sings, and a layer under it
/// that swells only while the gnome listens through the flute. Away from listening the mix grows quieter with
/// his distance from them. Once all three sing with every layer up at two loop ends of one run, their finale
/// takes the first voice's place and beats out a dance: "CikadyFinale", nine "CikadyFinaleTakt",
/// "CikadyFinaleEnding" and, as its stem is used up, "CikadyFinaleEnd".
class SoundCikady final : public StemPolicy {
public:
    static constexpr int kCicadas = 3;

    struct Listener {
        /// How far the gnome's feet are from a point of his layer.
        std::function<double(double x, double y)> distance;
        /// The point in the finale where the dance is to end.
        std::function<void()> danceOver;
        /// Where the labels go; to the current scene when empty.
        std::function<void(std::string_view)> label;
    };

    SoundCikady(Scope& owner, Listener listener);

    /// Cicada 1 to 3 sings at once; its layer swells while he listens. The mix starts unless it plays.
    void enableSound(int cicada);
    /// It falls silent at once; its layer dies away while he listens.
    void disableSound(int cicada);
    [[nodiscard]] bool singing(int cicada) const;
    /// The layers of the singing cicadas swell, or die away, over eight requests.
    void setNasloucha(bool listening);
    [[nodiscard]] bool nasloucha() const { return mListening; }
    /// From the loop end that starts the finale until its stem is used up or it is stopped.
    [[nodiscard]] bool finale() const { return mMixer.inFinale(); }
    /// Ends the finale at the next request, without its last label.
    void forceFinaleStop() { mMixer.endFinale(); }
    /// Empty before the first start.
    [[nodiscard]] const Ref<SoundChannel>& channel() const { return mMixer.channel(); }
    [[nodiscard]] StemMixer& mixer() { return mMixer; }
    /// Loop ends of this run at which all six stems were at full level.
    [[nodiscard]] int cycles() const { return mCycles; }
    void dispose() { mMixer.dispose(); }

    bool beforeRequest(StemMixer& mixer) override;
    bool finaleAtLoopEnd(StemMixer& mixer) override;
    void beforeFinaleRequest(StemMixer& mixer) override;
    double mixGain(StemMixer& mixer) override;
    void label(std::string_view label) override;

private:
    [[nodiscard]] static bool valid(int cicada) { return cicada >= 1 && cicada <= kCicadas; }
    [[nodiscard]] StemGain& song(int cicada) { return mMixer.gain(static_cast<std::size_t>(cicada - 1)); }
    [[nodiscard]] StemGain& layer(int cicada) {
        return mMixer.gain(static_cast<std::size_t>(cicada - 1 + kCicadas));
    }
    void start();

    Listener mListener;
    bool mListening = false;
    int mCycles = 0;
    StemMixer mMixer;
};

} // namespace q3::cajovnik
