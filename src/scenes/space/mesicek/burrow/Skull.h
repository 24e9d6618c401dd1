#pragma once

#include "game/core/camera/Camera.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/SpeechBubble.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::mesicek {

/// The skull (lebka) in the beetle's breast (prso). In the trance it opens for the key (klic), and each turn
/// of the key starts a tremor.
class Skull final : public Feature {
public:
    Skull(ScriptedScene& scene, Container& layer);
    ~Skull() override;

    /// At an entry in the trance.
    void resume();

private:
    void onBreastTouched();
    void wishForKey();
    void addKey();
    bool offerKey(const Drop& drop);
    void turnKey();
    void standBack(const Shot& view);

    Container& mLayer;
    SpeechBubble mBubble;
    Ref<TimelineMovie> mLock;
};

} // namespace q3::mesicek
