#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/monks/MusicChain.h"

namespace q3::zahrady {

/// The gardens' side of the planet's music: the chain goes on here, and after it the gardens' own music
/// comes back after every minute of silence, with the atmosphere giving way to it.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// Before the layers: the lake's music gives way to the gardens'.
    static void comeFromTheLake();
    /// Once the gnome is placed.
    void resume() const;

private:
    void ended(std::string_view name) const;
    static void silenceOver();

    monks::MusicChain mChain;
};

} // namespace q3::zahrady
