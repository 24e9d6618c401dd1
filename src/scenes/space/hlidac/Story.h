#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpeechBubble.h"

namespace q3 {
class SoundChannel;
} // namespace q3

namespace q3::hlidac {

class Monk;

/// The monk's story, told in a bubble while the stars stand still. He cuts it short when nobody listens.
class Story final : public Feature {
public:
    static constexpr std::string_view kAtmosphere = "Hlidac/7MesicSemAtmo";

    Story(ScriptedScene& scene, Monk& monk);
    ~Story() override;

    [[nodiscard]] bool isShown() const { return mBubble.shown(); }
    void begin();
    /// The bubble closes at its next mark.
    void loseListener();
    /// Closes the bubble now, unless it is closing already.
    void interrupt();

private:
    void askFor(int waypoint);
    void showBubble();
    void skipToClosing();
    void end();

    Monk& mMonk;
    SpeechBubble mBubble;
    Ref<SoundChannel> mVoice;
    bool mBublinaEnd = false; ///< the bubble closes at its next mark
};

} // namespace q3::hlidac
