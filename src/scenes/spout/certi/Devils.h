#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/spout/certi/DevilStage.h"
#include "scenes/spout/certi/Layout.h"
#include "scenes/spout/certi/SoundCerti.h"
#include "scenes/spout/certi/TuneCycle.h"

#include <array>
#include <optional>

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::certi {

/// The frames of one devil's movie that the cave sends it to.
struct DevilFrames {
    /// Singing the common song; a solo v is this frame less v.
    int song;
    /// After a solo, or the song.
    int resting;
    /// After a finale that hauled the ball out, and after one that did not.
    int hauled;
    int notHauled;
};

/// The four devils (certi) around the cauldron. A tap steps a devil along its round of tunes: a solo, or the
/// common song that their mixer keeps on the beat. Between tunes they idle, and watch the gnome when he is
/// among them. Devils are counted 1 (A) to 4 (D).
class Devils final : public Feature, public DevilStage {
public:
    explicit Devils(ScriptedScene& scene);

    /// The devil's movie, on top of `layer`.
    TimelineMovie& place(Container& layer, int devil);
    [[nodiscard]] TimelineMovie& movie(int devil) const;
    [[nodiscard]] SoundCerti& song() { return *songCerti; }

    /// He stands among them (u certu): their hotspots come on while nothing else holds the cauldron.
    void gnomeAmong();
    /// The same, after a load, leaving the hotspots as they are.
    void markAmong() { bUCertu = true; }
    /// The gnome in layer 4, just in front of devil C and the ball and behind all the rest.
    void placeGnome() const;
    [[nodiscard]] bool gnomeIsAmong() const { return bUCertu; }
    void disableAll() const;
    /// Every devil to its frame after a finale.
    void afterFinale(bool hauled) const;
    /// For the hauling, which the cauldron clip shows.
    void emptyAll() const;

    void songLabel(std::string_view label) override;
    void enableDevil(int devil) override;
    void showDevil(int devil, int frame) override;
    void playPose(int devil, int frame) override;

private:
    struct Devil {
        Ref<TimelineMovie> movie;
        TuneCycle cycle;
        Ref<SoundChannel> channel;
    };

    [[nodiscard]] Devil& devil(int devil);
    [[nodiscard]] int frameOf(int devil) const;
    void tap(int devil);
    void sing(int devil);
    void solo(int devil, int tune);
    void pass(int devil);
    void addIdleLabels();
    void addWalkLabels();
    /// Each devil's hotspot, but A's while it sits up high and D's while it sulks.
    void enableAll() const;

    std::array<Devil, kDevils> mDevils;
    /// The solo of the latest tap, which sounds above the others.
    Ref<SoundChannel> chCertLast;
    bool bUCertu = false;
    std::optional<SoundCerti> songCerti;
};

} // namespace q3::certi
