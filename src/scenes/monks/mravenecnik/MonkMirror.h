#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class Image;
class RenderTexture;
class TimelineMovie;
} // namespace q3

namespace q3::mravenecnik {

/// The monk in his boat and his reflection in the water: both clips are drawn at every step into one texture,
/// and the layer shows them as two pictures cut from it, the reflection faint. While the monk's picture is
/// hidden the texture keeps its last drawing.
class MonkMirror final : public Feature {
public:
    explicit MonkMirror(ScriptedScene& scene);
    ~MonkMirror() override;

    /// Once the layer has placed both clips: the pictures take their places.
    void build();
    /// Without a monk, his clips go.
    void removeMonk();

    // For the boat, which moves them, and the ghost wheel, which hides them.
    [[nodiscard]] DisplayObject* monk() const;
    [[nodiscard]] DisplayObject* reflection() const;
    /// The clips themselves, which play his moves.
    [[nodiscard]] TimelineMovie* monkClip() const { return mMonk.get(); }
    [[nodiscard]] TimelineMovie* reflectionClip() const { return mMirror.get(); }

private:
    void draw() const;
    Ref<Image> cut(TimelineMovie& clip, const Rect& region, Point inTexture) const;

    Ref<TimelineMovie> mMonk;
    Ref<TimelineMovie> mMirror;
    Ref<RenderTexture> mTexture;
    Ref<Image> mMonkImage;
    Ref<Image> mMirrorImage;
    /// Keeps the clips, which leave the layer, from going back to the pool.
    Ref<Container> mClips;
};

} // namespace q3::mravenecnik
