#pragma once

#include "engine/display/Container.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/SoundTermiti.h"
#include "scenes/termite/TermitiCesta.h"

#include <vector>

namespace q3::termiti {

/// The mound's termites and their choir. When all three voices sing, an angel comes to listen, the gnome
/// looks up at it, and as it goes it leaves an achievement and the mound's song.
class Choir final : public Feature {
public:
    explicit Choir(ScriptedScene& scene);

    /// A termite on that route, on top of `layer`; the angel comes to the layer of the first.
    termite::TermitiCesta& initTermitCesta(Container& layer, int pathId);
    /// Any walker may take any animation at any time, so each is made now as often as there are walkers.
    void expectEveryAnimation() const;
    /// He leaves: the choir fades out with the scene.
    void fadeOut() const;

private:
    void angelComes();
    void angelGoes(DisplayObject& angel);

    termite::SoundTermiti sndTermiti;
    std::vector<Ref<termite::TermitiCesta>> mTermitiCesty;
    Ref<Container> mAngelLayer;
    TaskHandle dcDelay;
};

} // namespace q3::termiti
