#pragma once

#include "assets/animation/ClipAnim.h"

namespace q3 {

class Scene;

/// A bubble's clip, the size of the picture it is drawn into, and where its origin lies in that.
struct BubbleClip {
    std::string_view name;
    ClipArea area;
};

/// A picture story in a bubble (bublina). Its labels go to the scene, whose features call `burst` at
/// "BublinaPraska" and `remove` at the clip's closing label.
class SpeechBubble {
public:
    explicit SpeechBubble(Scene& scene) : mScene(scene) {}

    /// Pops up on top of `layer`, in place of the bubble shown so far.
    ClipAnim& show(const BubbleClip& clip, Container& layer, Point position);
    /// The gnome's questioning voice (dotaz), for a bubble of his own.
    static void ask();
    /// Only the sound: the clip shows the bursting itself.
    static void burst();
    void remove();

    [[nodiscard]] bool shown() const { return mAnim && mAnim->parent(); }
    /// Throws when no bubble was shown.
    [[nodiscard]] ClipAnim& anim() const { return *mAnim; }

private:
    Scene& mScene;
    Ref<ClipAnim> mAnim;
};

} // namespace q3
