#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpeechBubble.h"

namespace q3::houbar {

/// At the stump the gnome asks for the knife, and the picker answers with his cards.
class Asking final : public Feature {
public:
    Asking(ScriptedScene& scene, Container& layer);

private:
    void stepUp();
    void stepAway();
    /// He looks up (kuk nahoru) at the picker now and then.
    void kukNahoru();

    void ask();
    void onAsked();
    void onAnswered();
    void say(std::string_view bubble, Point position);
    void endBubble();

    Container& mLayer;
    SpeechBubble mBubble;
    TaskHandle mGazeTimer;
};

} // namespace q3::houbar
