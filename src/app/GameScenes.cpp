#include "app/SceneFactory.h"

namespace q3 {

SceneFactory gameScenes() {
    // One row for each scene, in the order of the story: scenes.add<Domek>("Domek");
    SceneFactory scenes;
    return scenes;
}

} // namespace q3
