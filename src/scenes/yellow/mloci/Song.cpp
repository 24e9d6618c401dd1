/*
 * Owns the trio's mixer from its first use until dispose, so that the song can outlast the half
 * that started it, and ends the dancing state when the dance music ends.
 */
#include "scenes/yellow/mloci/Song.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/SoundMloci.h"

namespace q3::mloci {

Song::Song(ScriptedScene& scene) : Feature(scene) {
    sends({"MlociSong"});
    onMusicEnd([this](std::string_view name) {
        if (name != kDanceSong)
            return;
        mDancing = false;
        gnome().isDancePerefered = false;
    });
}

Song::~Song() = default;

// The newts given here matter only when a mixer is made; an existing one is returned unchanged.
SoundMloci& Song::makeMixer(NewtClips& newts) {
    if (!mMixer)
        mMixer = std::make_unique<SoundMloci>(scope(), newts);
    return *mMixer;
}

void Song::detach() {
    if (mMixer)
        mMixer->detach();
}

void Song::fadeOut(double seconds) {
    if (mMixer)
        sounds().stopChannel(mMixer->channel(), seconds);
}

void Song::volumeTo(double volume, double seconds) {
    if (mMixer)
        sounds().volumeChannel(mMixer->channel(), volume, seconds);
}

void Song::dispose() {
    if (mMixer)
        mMixer->dispose();
    mMixer.reset();
}

} // namespace q3::mloci
