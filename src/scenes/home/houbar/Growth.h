#pragma once

#include "scenes/kit/Feature.h"

namespace q3::houbar {

/// What a dance brings up: the lasting (trvale) mushrooms, then a patch for picking (trhaci). The picker
/// gathers the first patch ever; a later one stays for the rest of the visit.
class Growth final : public Feature {
public:
    /// Makes whole the record of a visit that was left halfway.
    static void catchUp();

    Growth(ScriptedScene& scene, Container& layer);

    void grow();

private:
    enum class Stage { None, LastingGrow, LastingGrown };

    void growPatch();
    void onPatchGrown();
    void onGathered();

    Container& mLayer;
    Ref<DisplayObject> mPatch;
    Ref<DisplayObject> mLasting;
    Stage mStage = Stage::None; ///< in this visit
};

} // namespace q3::houbar
