#pragma once

#include "engine/core/Ref.h"
#include "engine/core/StringMap.h"

#include <functional>
#include <string_view>

namespace q3 {

class Scene;

/// Builds the scene of a level by the level's name.
class SceneFactory {
public:
    using Maker = std::function<Ref<Scene>()>;

    /// In place of the level's earlier row.
    void add(std::string_view level, Maker maker);
    template <class SceneClass>
    void add(std::string_view level) {
        add(level, [] { return make<SceneClass>(); });
    }

    [[nodiscard]] bool knows(std::string_view level) const { return mMakers.contains(level); }
    /// Throws an error that names the level unless it is known.
    void require(std::string_view level) const;
    [[nodiscard]] Ref<Scene> build(std::string_view level) const;

private:
    StringMap<Maker> mMakers;
};

/// The scenes of the game.
[[nodiscard]] SceneFactory gameScenes();

} // namespace q3
