/*
 * Plays the inventor's sounds on cues from the clips and keeps their loudness in the volume of one
 * sound group. The cues use that volume as they start a sound, and later changes are also passed
 * to the two channels kept here. While the gnome walks, his distance sets the volume at each
 * waypoint; in cut-scenes setFarAway() lowers it and labels raise it in fixed steps.
 */
#include "scenes/home/konstrukter/InventorVoice.h"

#include "scenes/home/konstrukter/Layout.h"
#include "scenes/kit/Kit.h"

#include <algorithm>

namespace q3::konstrukter {

namespace {

constexpr std::string_view kGroup = "K";
// He is at full volume within the first distance, and gets no fainter beyond the second.
constexpr double kNear = 132;
constexpr double kFar = 800;

double groupVolume() {
    return assets().getSoundGroupVolumeByName(kGroup);
}

Ref<SoundChannel> playOneOfFour(std::string_view family, double volume) {
    // The number drawn, 0 to 3, becomes the end of the sound's name.
    return sounds().playSound(fmt::format("{}{}", family, rng().below(4)), volume);
}

} // namespace

InventorVoice::InventorVoice(ScriptedScene& scene, Container& layer) : Feature(scene), mLayer(layer) {
    onAnyEnter([this](std::string_view) { changeKonstrukterVolume(); });
    addCues();

    onLabel("KrokKov", [this] {
        gnome().changeKrokSound(Ground::Kov);
        comeNearer(0.3);
    });
    onLabel("Vol1", [this] { comeNearer(0.5); });
    onLabel("Vol2", [this] { comeNearer(0.7); });
    onLabel("KrokZem", [this] {
        gnome().changeKrokSound(Ground::Earth);
        comeNearer(0.85);
    });
    onDispose([this] { silence(); });
}

void InventorVoice::addCues() {
    onLabel("sndMumlani15", [this] {
        mChannels[Speech] = playOneOfFour("Konstrukter/K/KonstrukterMumlani15v", 1.4 * groupVolume());
    });
    onLabel("sndVykrik6", [this] {
        mChannels[Speech] = playOneOfFour("Konstrukter/K/KonstrukterVykrik06v", groupVolume());
    });
    onLabel("sndSvarovani1", [this] {
        mChannels[Work] = sounds().playSound("Konstrukter/K/KonstrukterSvarovani01", groupVolume());
    });
    onLabel("sndMumlNese", [this] {
        // This one is heard only while the gnome himself is hidden, as when his double stands in
        // for him.
        if (!gnome().visible())
            mChannels[Work] = sounds().playSoundVariation("Konstrukter/K/KonstrukterMumlani01v", 3);
    });
}

void InventorVoice::changeKonstrukterVolume() {
    const double distance = (gnome().getPosition(mLayer) - kWorkplace).length();
    // At a distance of 132 or less this gives 1, at 264 it gives 0.5, and from 800 on it stays at
    // 0.165.
    const double volume = kNear / std::clamp(distance, kNear, kFar);
    assets().setSoundGroupVolume(kGroup, volume);
    for (const auto& channel : mChannels)
        if (channel)
            channel->fadeTo(volume, 1);
}

void InventorVoice::setFarAway() {
    assets().setSoundGroupVolume(kGroup, kNear / kFar);
}

void InventorVoice::silence(double seconds) {
    // Each slot is emptied as its sound is stopped, so later volume changes do not reach a channel
    // that is fading out.
    for (auto& channel : mChannels)
        sounds().stopChannel(std::exchange(channel, {}), seconds);
}

void InventorVoice::comeNearer(double volume) {
    assets().setSoundGroupVolume(kGroup, volume);
    for (const auto& channel : mChannels)
        sounds().volumeChannel(channel, volume, 3);
}

} // namespace q3::konstrukter
