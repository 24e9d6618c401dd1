#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpeechBubble.h"

namespace q3::konstrukter {

class Inventor;
struct VesselPart;

/// The gnome asks for a vessel, and the inventor answers with a checklist of the parts that he needs.
class Talk final : public Feature {
public:
    Talk(ScriptedScene& scene, Container& layer, Inventor& inventor);

    void showChecklist();

private:
    void addApproach();
    void onTapped();
    void ask();
    void answer();
    void tick(const VesselPart& part);
    void end();

    Inventor& mInventor;
    Container& mLayer;
    SpeechBubble mQuestion;
    SpeechBubble mChecklist;
};

} // namespace q3::konstrukter
