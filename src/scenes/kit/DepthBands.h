#pragma once

#include "engine/core/Color.h"
#include "scenes/kit/Feature.h"

#include <optional>
#include <vector>

namespace q3 {

/// A place for the gnome in the drawing order: `steps` places above `anchor` in the anchor's parent, counted
/// with him taken out (1 is directly above it, 0 directly beneath it).
struct DepthBand {
    /// Whether the camera aims at points of the band's layer from then on.
    enum class Aim { Kept, AtTheLayer };

    Ref<DisplayObject> anchor;
    int steps = 1;
    /// How he is tinted there; without one, as he was.
    std::optional<Color> tint;
    Aim aim = Aim::Kept;
};

/// The places between which walk labels move the gnome: behind a bush, in front of a rock, onto a farther
/// layer, into a holder that a timeline carries.
///
///     const int behind = bands.addBand({grass, 0});
///     bands.moveOnLeaving("P11", behind, {10});
class DepthBands final : public Feature {
public:
    static constexpr int kNone = -1;

    explicit DepthBands(ScriptedScene& scene);

    /// Its number, for the calls below.
    int addBand(DepthBand band);
    /// A holder that timelines place under that name: he goes into the latest one placed, on top of what it
    /// holds. `band`'s anchor and steps are not used.
    int addHolder(std::string_view placedName, DepthBand band = {});
    void moveGnomeTo(int band);
    /// The band he was last moved to, or `kNone`.
    [[nodiscard]] int current() const { return mCurrent; }

    /// He moves there on reaching one of these walk labels.
    void moveOnReaching(const Names& walkLabels, int band);
    /// He moves there on leaving one of them, toward one of these waypoints, or toward any without them.
    void moveOnLeaving(const Names& walkLabels, int band, std::vector<int> toward = {});

private:
    struct Place {
        DepthBand band;
        /// Whether he goes into the anchor rather than beside it.
        bool into = false;
    };

    std::vector<Place> mBands;
    int mCurrent = kNone;
};

} // namespace q3
