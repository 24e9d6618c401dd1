#pragma once

#include "scenes/kit/StarSky.h"
#include "scenes/space/mesicek/ViewFeature.h"

#include <optional>

namespace q3 {
class TimelineObject;
} // namespace q3

namespace q3::mesicek {

/// The view of the surface (povrch): its layer, its sky, and the gnome's place at each entry.
class Surface final : public ViewFeature {
public:
    explicit Surface(ScriptedScene& scene);
    ~Surface() override;

    [[nodiscard]] Container& layer() const { return *mLayer; }
    /// Once the surface has been entered.
    [[nodiscard]] Hvezdy& stars() const { return mSky->stars(); }
    void enter();
    void leave();
    /// At his usual depth.
    void putGnome();

private:
    void initPovrch();
    void initPovrchState();
    void takeSky();
    void giveSkyBack();
    void addLife(std::string_view timeline, Point position);
    void placeGnome();
    void resumeSavedGame();
    void layOut(const CameraView& view);

    Ref<Container> mLayer;
    std::optional<StarSky> mSky;
    /// The grass, the eaters and the bristles.
    std::vector<Ref<TimelineObject>> mLife;
};

} // namespace q3::mesicek
