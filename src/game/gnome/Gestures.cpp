/*
 * Starts the gnome's short answering animations, provided that his present state allows them.
 * Nodding and head shaking fall back to a sound when he cannot show them; the other gestures are
 * simply dropped.
 */
#include "game/gnome/Gestures.h"

#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/GnomeParts.h"

namespace q3 {

// A gesture in place of raising or lowering the flute would lose the labels that the scene is waiting for.
bool Gestures::free() const {
    using enum WalkType;
    const WalkType type = mGnome.state.walkType;
    // Idle suffices by itself, even with a path left. Turning also passes once the path is empty,
    // which is why `nod` tests for it separately.
    return type == Idle || (mGnome.itinerary.path.empty() && !isOneOf(type, Listening, Playing, NoAction) &&
                            !mGnome.isWalking());
}

bool Gestures::freeAndUpright() const {
    return free() && mGnome.state.standing;
}

bool Gestures::seenUpright() const {
    return mGnome.self.parent() && mGnome.state.standing;
}

void Gestures::nod() {
    if (mGnome.state.pose == "Ano" || !free())
        return;
    if (seenUpright() && mGnome.state.walkType != WalkType::Turning)
        mGnome.poses.start("Ano");
    else
        global().sounds().playSoundVariation("Univerzal/SkretJo01v", 2);
}

void Gestures::shakeHead(Order order) {
    // A forced order skips only the test for being free; a head shake already under way is still
    // not restarted.
    if (mGnome.state.pose == "Ne" || !(free() || order == Order::Forced))
        return;
    if (seenUpright())
        mGnome.poses.start("Ne");
    else
        global().sounds().playSoundVariation("Univerzal/SkretNe01v", 4);
}

void Gestures::shrug() {
    if (freeAndUpright() && mGnome.state.pose != "Nevim")
        mGnome.poses.start("Nevim");
}

void Gestures::rejoice(int type) {
    if (!freeAndUpright())
        return;
    // A type outside the known range is replaced by a random one, not refused.
    if (type < Skritek::RADOST_TLESKA || type > Skritek::RADOST_HOPSA)
        type = rng().rounded(Skritek::RADOST_HOPSA);
    mGnome.poses.start(fmt::format("Radost{}", type), gnome_sheet::kSecond);
}

void Gestures::laugh() {
    if (freeAndUpright())
        mGnome.poses.start("Smich", gnome_sheet::kSecond);
}

void Gestures::clap() {
    if (freeAndUpright())
        mGnome.poses.start("Tleskani", gnome_sheet::kSecond);
}

void Gestures::bend() {
    // Only a path still to be walked prevents this one; `free` is not asked.
    if (mGnome.itinerary.path.empty())
        mGnome.poses.start("Naklon");
}

} // namespace q3
