#pragma once

#include "game/core/Scene.h"
#include "scenes/kit/CoverOptions.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/Hotspot.h"
#include "scenes/kit/TapRule.h"

#include <memory>
#include <span>
#include <vector>

namespace q3 {

/// The frame of a scene that is made of features. It turns the hooks of `Scene` into their cues, places the
/// parallax layers and applies the tap rule. It is a feature itself, for what is too small for one of its
/// own.
class ScriptedScene : public Scene, protected Feature {
public:
    ScriptedScene();
    ~ScriptedScene() override;

    using Feature::feature;
    using Scene::camera;
    using Scene::scope;

    /// Builds a feature from the scene and these arguments. It lives as long as the scene.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto feature = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *feature;
        mFeatures.push_back(std::move(feature));
        return added;
    }

    // Layers, each on top of the scene and pivoted at the middle of the design area.
    Container& addLayer(const Parallax& weights = {}) { return addLayer(make<Container>(), weights); }
    /// The timeline of that name, built touchable.
    Container& addLayer(std::string_view timeline, const Parallax& weights = {});
    Container& addLayer(const Ref<Container>& layer, const Parallax& weights = {});
    /// Takes a layer off the scene and disposes it, with its hotspots.
    void removeLayer(Container& layer);
    /// The side covers frame this layer.
    void frameLayer(Container& layer) { mFramedLayer = layer; }
    /// For the few scenes whose pan bounds do not follow the zoom.
    void keepBoundsFixed() { mBoundsFixed = true; }

    ISensor& addHotspot(Container& layer, const Hotspot& hotspot);
    void addHotspots(Container& layer, std::span<const Hotspot> hotspots);
    /// Switches every hotspot that leads to a waypoint.
    void setWalkHotspotsEnabled(bool enabled);
    [[nodiscard]] const TapRule& tapRule() const { return mTapRule; }
    /// For a scene whose walk hotspots take other cursors, or whose taps other distances.
    void setTapRule(const TapRule::Settings& settings) { mTapRule = TapRule(settings); }
    /// Every name that a feature has said it answers, in the order of registration.
    [[nodiscard]] std::span<const RegisteredName> registeredNames() const { return mRegisteredNames; }

    /// Takes the gnome for this scene, with the camera aiming at points of `cameraLayer`. He is still to be
    /// put into a layer, moved to a waypoint and shown.
    Skritek& takeGnome(Container& cameraLayer);
    /// The same for a scene whose parts each give the camera their layer as they open.
    Skritek& takeGnome();

    void dispose() override;
    void onResize() override;
    void updateParalax(double passedTime) override;
    void onAnimLabel(DisplayObject* anim, std::string_view label) override;
    void onTouchSensor(TouchEvent& event) override;
    void onAddNamedObject(DisplayObject& object) override;
    void onPlayFlueteComplete(int waypoint) override;
    void onListenFlueteEnding(int waypoint) override;
    void onListenFlueteComplete(int waypoint) override;
    bool onItemReleased(IItem& item, ISensor& target) override;
    void onItemDrag(IItem& item) override;
    void onWPAction(int wpId, std::string_view action) override;
    void onMusicEnded(std::string_view name) override;
    void onContinueMusic() override;

protected:
    /// The last step of `onInit`, once the gnome is placed: the covers around `framedLayer`, which they
    /// follow, the autosave and the first layout.
    void finishInit(Container& framedLayer, const CoverOptions& covers = {});
    /// The same for a scene without covers: only the first layout.
    void finishInit(Unframed);
    void startLevel() override;
    void onEnterFrame(double passedTime) override;

private:
    friend class Feature;
    friend class ScenePart;

    struct Layer {
        Ref<Container> object;
        Parallax weights;
    };

    void onTouchEnded(ISensor& hotspot, const Touch& touch);

    std::unique_ptr<Cues> mCues;
    std::vector<std::unique_ptr<Feature>> mFeatures;
    std::vector<Layer> mLayers;
    std::vector<RegisteredName> mRegisteredNames;
    Ref<Container> mFramedLayer;
    TapRule mTapRule;
    /// The part whose features are being made, if any.
    ScenePart* mOpening = nullptr;
    bool mBoundsFixed = false;
};

} // namespace q3
