#pragma once

#include "engine/core/StringMap.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class TimelineMovie;
class TimelineObject;
} // namespace q3

namespace q3::mesicek {

/// All that the burrow's layer is built of, in its two looks: the normal one and that of the beetle's trance
/// (psycho).
class Scenery final : public Feature {
public:
    Scenery(ScriptedScene& scene, Container& layer);
    ~Scenery() override;

    /// Into the empty layer, in the normal look.
    void build();
    [[nodiscard]] TimelineMovie& skull() const { return *mSkull; }
    /// Where the gnome and his doubles go.
    void putIntoDarkness(const Ref<DisplayObject>& object) const;
    void putIntoChimney(const Ref<DisplayObject>& object) const;

    // At an entry.
    void showSleep();
    void showTrance();
    /// Fades the trance's look in, calls back, and fades the normal look out.
    void fadeIntoTrance(std::function<void()> onTranceShown);

private:
    using Objects = std::vector<Ref<DisplayObject>>;

    void buildBackground();
    void buildBeetle();
    void buildForeground();
    Ref<TimelineMovie> addStillMovie(std::string_view name, Point position);
    void setTranceLook(double strength);
    void setNormalLook(double strength);
    void pulseGlow();
    void pulseFog();

    Container& mLayer;
    Objects mNormalLook;
    Objects mTranceLook;
    /// The little beetles and wisps, each with one picture for either look.
    StringMap<Ref<Container>> mCritters;
    Ref<DisplayObject> mGlow;
    Ref<DisplayObject> mChimneyLight;
    Ref<DisplayObject> mDarkness;
    Ref<DisplayObject> mFog;
    Ref<TimelineObject> mSwarm;
    Ref<TimelineMovie> mSkull;
    Ref<TimelineMovie> mLights;
    Ref<TimelineMovie> mVeins;
    Ref<TimelineMovie> mBeetle;
    Ref<TimelineMovie> mTranceBeetle;
    TaskHandle mLookFade;
};

} // namespace q3::mesicek
