#pragma once

#include "engine/core/Signal.h"
#include "game/core/SensorQuad.h"
#include "scenes/kit/Feature.h"
#include "scenes/kit/ScriptedScene.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace q3 {

struct Hotspot;
struct Parallax;

/// A part of a scene that is built and torn down while the scene goes on: a view, a half, a mode. Its
/// `build` reads like a small scene's `onInit`:
///
///     void Cave::build() {
///         Container& layer = addLayer();
///         add<Lava>(layer);
///         addHotspots(layer, kHotspots);
///     }
///
/// A feature made while the part opens belongs to it, members of other features too, and is written like
/// any feature. Its handlers hear the scene's events only while the part is open, and the first frame only
/// if it opened before it. Closing the part ends its features' timers, tweens and listeners, runs their
/// `onDispose`, disposes its layers and hotspots with all that lies in them, and takes the names that its
/// features answer off the scene's list. Its layers stand where the part was added among the scene's layers.
/// It closes with the scene.
class ScenePart : public Feature {
public:
    explicit ScenePart(ScriptedScene& scene);
    ~ScenePart() override;

    /// Builds it; an error when it is open.
    void open();
    /// Harmless when it is closed, and from inside one of its own handlers.
    void close();
    [[nodiscard]] bool isOpen() const { return mOpen; }

    /// A feature of the open part; throws when it is closed or has none of that type.
    template <class T>
    [[nodiscard]] T& feature() const {
        return static_cast<T&>(findOwn(typeid(T)));
    }

protected:
    /// Adds its layers, hotspots and features.
    virtual void build() = 0;

    template <class T, class... Args>
    T& add(Args&&... args) {
        const Building building(*this);
        auto feature = std::make_unique<T>(scene(), std::forward<Args>(args)...);
        T& added = *feature;
        mFeatures.push_back(std::move(feature));
        return added;
    }

    /// A layer of the scene, placed by the camera like the scene's own.
    Container& addLayer(const Parallax& weights);
    Container& addLayer();
    /// Its name is the part's own: a hotspot of the scene by that name would be taken over and closed with
    /// it.
    ISensor& addHotspot(Container& layer, const Hotspot& hotspot);
    void addHotspots(Container& layer, std::span<const Hotspot> hotspots);

private:
    friend class Feature;

    /// Makes the features built meanwhile the part's own.
    class Building {
    public:
        explicit Building(ScenePart& part);
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
        ~Building();

    private:
        ScriptedScene& mScene;
        ScenePart* mOuter;
    };

    void forgetNames();
    [[nodiscard]] Feature* find(const std::type_info& type) const;
    [[nodiscard]] Feature& findOwn(const std::type_info& type) const;

    /// Marks the part's place among the scene's layers.
    Ref<Container> mPlace;
    std::optional<Scope> mContent;
    Signal<> mClosing;
    std::vector<std::unique_ptr<Feature>> mFeatures;
    /// Those of a closed part, kept until its handler that closed it has returned.
    std::vector<std::unique_ptr<Feature>> mRetired;
    std::vector<Ref<Container>> mLayers;
    std::vector<Ref<ISensor>> mHotspots;
    /// The names that its features answer, which the scene forgets when it closes.
    std::vector<RegisteredName> mNoted;
    bool mOpen = false;
};

} // namespace q3
