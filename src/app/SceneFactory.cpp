/*
 * Maps level names to maker functions and runs the matching one when a scene is wanted.
 */
#include "app/SceneFactory.h"

#include "game/core/Scene.h"

namespace q3 {

void SceneFactory::add(std::string_view level, Maker maker) {
    mMakers.insert_or_assign(std::string(level), std::move(maker));
}

void SceneFactory::require(std::string_view level) const {
    if (!knows(level))
        fail("There is no scene for the level \"{}\"", level);
}

Ref<Scene> SceneFactory::build(std::string_view level) const {
    // Must come first, because the iterator below is dereferenced without a check.
    require(level);
    return mMakers.find(level)->second();
}

} // namespace q3
