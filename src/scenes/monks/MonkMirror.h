#pragma once

#include "scenes/kit/Feature.h"

#include <span>
#include <vector>

namespace q3 {
class Image;
class RenderTexture;
class TimelineMovie;
} // namespace q3

namespace q3::monks {

/// One clip that the mirror draws, and the picture cut for it from the texture.
struct MirrorCut {
    /// The name under which the layer places the clip.
    std::string_view clip;
    /// The picture's part of the texture.
    Rect region;
    /// Where the clip's origin lies in the texture; the picture is placed so that the clip seems not to move.
    Point drawnAt;
    double alpha = 1;
};

/// A monk and the lake's reflections of him (and of others): their clips are drawn at every step into one
/// texture, and the layer shows them as pictures cut from it in their places. Each clip stays in the layer on
/// a hidden stand that goes where its picture goes, so that what it holds (a gnome seated in the boat) is
/// found where it is seen. The first cut is the monk, the second his reflection. While the monk's picture is
/// hidden the texture keeps its last drawing.
class MonkMirror final : public Feature {
public:
    MonkMirror(ScriptedScene& scene, Point textureSize, std::span<const MirrorCut> cuts);
    ~MonkMirror() override;

    /// Once the layer has placed every clip: the pictures take their places.
    void build();
    /// Without a monk, his clips go.
    void removeMonk();

    /// The pictures once built, until then the clips, that a boat moves and a scene hides.
    [[nodiscard]] DisplayObject* monk() const { return picture(0); }
    [[nodiscard]] DisplayObject* reflection() const { return picture(1); }
    /// The clips themselves, which play his moves.
    [[nodiscard]] TimelineMovie* monkClip() const { return clip(0); }
    [[nodiscard]] TimelineMovie* reflectionClip() const { return clip(1); }

private:
    struct Cut {
        MirrorCut row;
        Ref<TimelineMovie> clip;
        Ref<Image> picture;
        Ref<Container> stand;
    };

    [[nodiscard]] DisplayObject* picture(std::size_t cut) const;
    [[nodiscard]] TimelineMovie* clip(std::size_t cut) const;
    void follow() const;
    void draw() const;
    void cut(Cut& cut) const;

    Point mTextureSize;
    std::vector<Cut> mCuts;
    Ref<RenderTexture> mTexture;
};

} // namespace q3::monks
