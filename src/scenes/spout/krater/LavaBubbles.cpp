/*
 * Plays a sound when a bubble's label is reached, holding its channel in that bubble's slot so
 * that the sounds can be faded out together. It also scatters the bubbles' starting frames and
 * picks the look of the mud as the clips are placed. Blast, Ball and Views call stop when they
 * fade the picture, and disposal of the feature does so too.
 */
#include "scenes/spout/krater/LavaBubbles.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/SoundFactor.h"
#include "state/States.h"

namespace q3::krater {

namespace {

struct Bubble {
    std::string_view label;
    std::string_view sound;
};

// The position in this table is also the slot in chBubles, so both need the same length; the last
// two bubbles reuse the first two sounds.
constexpr std::array<Bubble, 7> kBubbles{{
    {"Bubl1", "Krater/BublPrask05v0"},
    {"Bubl2", "Krater/BublPrask05v1"},
    {"Bubl3", "Krater/BublPrask06v1"},
    {"Bubl4", "Krater/BublPrask07v0"},
    {"Bubl5", "Krater/BublPrask07v1"},
    {"Bubl6", "Krater/BublPrask05v0"},
    {"Bubl7", "Krater/BublPrask05v1"},
}};

constexpr double kDisposeFadeSeconds = 0.2;
// A bubble starts somewhere in these frames, so that they do not rise in step.
constexpr int kFirstBubbleFrame = 20;
constexpr int kBubbleFrames = 20;

} // namespace

LavaBubbles::LavaBubbles(ScriptedScene& scene) : Feature(scene) {
    for (std::size_t slot = 0; slot < kBubbles.size(); ++slot)
        onLabel(kBubbles[slot].label, [this, slot] { pop(slot); });
    onPlaced("Bub", [](TimelineMovie& bubble) {
        bubble.gotoAndPlay(kFirstBubbleFrame + rng().below(kBubbleFrames));
    });
    // Of the mud's two looks, the one that the mandrake's presence rules out goes.
    onPlaced("Bahno", [](Container& mud) {
        const std::size_t gone = states().Certi.mandgragora ? 0 : 1;
        if (gone < mud.children().size())
            mud.children()[gone]->removeAndDispose();
    });
    onDispose([this] { stop(kDisposeFadeSeconds); });
}

// The sound factor is read at each pop, so a change to it counts from the next bubble on.
void LavaBubbles::pop(std::size_t slot) {
    chBubles.at(slot) = sounds().playSound(kBubbles.at(slot).sound, feature<SoundFactor>().volumeMod);
}

void LavaBubbles::stop(double fadeSeconds) {
    for (auto slot = chBubles.rbegin(); slot != chBubles.rend(); ++slot) {
        if (*slot)
            sounds().stopChannel(*slot, fadeSeconds);
        *slot = nullptr;
    }
}

} // namespace q3::krater
