#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "drive/Player.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "game/core/Global.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "state/Items.h"
#include "state/States.h"

#include <array>
#include <string_view>

// The main road through the devils' cave: in from the lava cave, the mandrake into the cauldron, the four
// devils into one song whose finale hauls the ball out, and the ball pushed down the passage to the crater.
namespace q3::certi {

inline constexpr std::array<std::string_view, 4> kDevilNames{"CertA", "CertB", "CertC", "CertD"};
inline constexpr std::array<std::string_view, 4> kDevilClips{"CertAVse", "CertBVse", "CertCVse", "CertDVse"};
inline constexpr std::array<int, 4> kSongFrames{13, 8, 12, 11};
inline constexpr std::array<int, 4> kFinaleFrames{14, 9, 13, 12};
/// The longest the song may take to gather and its finale to haul the ball out, in seconds.
inline constexpr double kSongPatience = 150;

/// The devil's movie; devils are counted from 0 here.
[[nodiscard]] inline int devilFrame(std::size_t devil) {
    const auto* movie = dynamic_cast<const TimelineMovie*>(findObject(kDevilClips.at(devil)));
    if (!movie)
        fail("No devil {}", kDevilClips.at(devil));
    return movie->currentFrame();
}

[[nodiscard]] inline bool finaleShown() {
    for (std::size_t devil = 0; devil < kDevilClips.size(); ++devil)
        if (devilFrame(devil) != kFinaleFrames.at(devil))
            return false;
    return true;
}

[[nodiscard]] inline const TimelineMovie* findClip(const Container& tree, std::string_view name) {
    for (int child = 0; child < tree.numChildren(); ++child) {
        const DisplayObject* object = tree.childAt(child).get();
        if (const auto* clip = dynamic_cast<const TimelineMovie*>(object); clip && clip->name() == name)
            return clip;
        if (const auto* inner = dynamic_cast<const Container*>(object))
            if (const TimelineMovie* found = findClip(*inner, name))
                return found;
    }
    return nullptr;
}

/// The bat's clip, in its hotspot's layer.
[[nodiscard]] inline bool batFlies(int bat) {
    const std::string name = "Netopyr" + std::to_string(bat);
    const Container* layer = global().sensors().getSensor(name)->parent();
    const TimelineMovie* clip = layer ? findClip(*layer, name) : nullptr;
    if (!clip)
        fail("No bat clip {}", name);
    return clip->isPlaying();
}

/// He claps at the bat and waits till it has flown off.
inline void clapAt(Player& player, int bat) {
    player.tapWhenReady("Netopyr" + std::to_string(bat));
    player.waitUntil("the bat flies", [bat] { return batFlies(bat); });
}

inline void walkInFromCrater(Player& player) {
    player.goTo("Certi", "Krater");
    player.waitForArrival(2);
}

/// From among the devils he taps each until it sings the common song, again whenever one drops out, until
/// `done` holds.
inline void gatherTheSong(Player& player, const std::function<bool()>& done) {
    player.walkTo(7);
    const double deadline = kSongPatience * 4;
    for (double waited = 0; !done(); waited += 0.25) {
        if (waited > deadline)
            fail("The devils never sang together");
        for (std::size_t devil = 0; devil < kDevilNames.size(); ++devil) {
            const int frame = devilFrame(devil);
            if (frame != kSongFrames.at(devil) && frame != kFinaleFrames.at(devil) &&
                player.isEnabled(kDevilNames.at(devil)))
                player.tap(kDevilNames.at(devil));
        }
        player.wait(0.25);
    }
}

/// The song's finale hauls the ball out of the cauldron.
inline void haulTheBallOut(Player& player) {
    gatherTheSong(player, [&] { return player.isEnabled("Koule") && states().Certi.koule; });
}

inline void throwTheMandrake(Player& player) {
    player.waitForControl();
    player.drop(Items::mandragora, "Kotel");
    player.waitUntil("the mandrake is in the cauldron", [] { return states().Certi.vKotli; });
    player.waitForControl();
}

inline void pushTheBallOut(Player& player) {
    player.tapWhenReady("Koule");
    player.waitForExit("Krater", "TlaciKouli");
}

} // namespace q3::certi
