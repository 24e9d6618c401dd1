/*
 * Lets labels in the clip steer its depth, its brightness and its rests. At a waiting label it is
 * stopped and hidden, and after a random delay it is shown and played again.
 */
#include "scenes/home/mustek/Chamois.h"

#include "scenes/kit/Kit.h"

namespace q3::mustek {

namespace {

struct Shade {
    std::string_view label;
    double brightness;
};

constexpr Shade kShades[] = {{"Tint3", 0.4}, {"Tint5", 0.55}, {"Tint6", 0.64}};

} // namespace

Chamois::Chamois(ScriptedScene& scene, Ref<TimelineMovie> clip) : Feature(scene), mClip(std::move(clip)) {
    Container& wall = *mClip->parent();
    onLabel("KamzikVpred", [this, &wall] { wall.setChildIndex(*mClip, wall.numChildren()); });
    // The index is taken now, while the clip stands at its back depth; read inside the handler it
    // would be the front one.
    onLabel("KamzikVzad",
            [this, &wall, back = wall.childIndex(*mClip)] { wall.setChildIndex(*mClip, back); });
    for (const Shade& shade : kShades)
        onLabel(shade.label,
                [this, level = shade.brightness] { mClip->setColorTransform(level, level, level); });
    onLabel({"KamzikCeka", "KamzikCeka3"}, [this] { hide(); });
}

void Chamois::hide() {
    mClip->stopAll();
    mClip->setVisible(false);
    mWait.replace(after(rng().between(3, 9), [this] { kamzikVybehne(); }));
}

void Chamois::kamzikVybehne() {
    mClip->setVisible(true);
    mClip->playAll();
}

} // namespace q3::mustek
