#pragma once

#include "scenes/kit/Feature.h"

#include <memory>

namespace q3::mloci {

class NewtClips;
class SoundMloci;

/// The newts' song across the swaps of the halves: its mixer, made when the trio first sings and kept
/// until the gnome gets out at the station, and the dance song that follows its finale.
class Song final : public Feature {
public:
    explicit Song(ScriptedScene& scene);
    ~Song() override;

    /// Null until the trio has first sung.
    [[nodiscard]] SoundMloci* mixer() const { return mMixer.get(); }
    SoundMloci& makeMixer(NewtClips& newts);
    /// The pond is being torn down: only the song's sound goes on.
    void detach();
    void fadeOut(double seconds);
    void volumeTo(double volume, double seconds);
    void dispose();

    /// From the finale until the dance song has ended.
    [[nodiscard]] bool dancing() const { return mDancing; }
    void setDancing(bool dancing) { mDancing = dancing; }

private:
    std::unique_ptr<SoundMloci> mMixer;
    bool mDancing = false;
};

} // namespace q3::mloci
