/*
 * Keeps one bubble clip at a time: showing another discards the old one, plays the new one from
 * frame 1 and adds the sound of its appearing.
 */
#include "scenes/kit/SpeechBubble.h"

#include "scenes/kit/Kit.h"

namespace q3 {

namespace {

constexpr double kBubbleFps = 12;

} // namespace

ClipAnim& SpeechBubble::show(const BubbleClip& clip, Container& layer, Point position) {
    remove();
    mAnim =
        layer.emplaceChild<ClipAnim>(mScene.scope(), assets().getClipMovie(clip.name), clip.area, kBubbleFps);
    // Connected before playback starts, so that the scene misses no label of the clip.
    sendLabelsToScene(*mAnim);
    mAnim->setPosition(position);
    mAnim->gotoAndPlay(1);
    sounds().playSound("Univerzal/BublinaKomunikaceVynoreni02");
    return *mAnim;
}

void SpeechBubble::ask() {
    sounds().playSoundVariation("Univerzal/SkretDotazBublina02v", 1);
}

void SpeechBubble::burst() {
    sounds().playSound("Univerzal/BublinaKomunikaceRozplynuti01");
}

void SpeechBubble::remove() {
    discard(mAnim);
}

} // namespace q3
