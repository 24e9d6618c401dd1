#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace q3 {

class Container;
class Scene;
struct Drop;

/// What differs from one flute spot to the next.
struct FluteSite {
    /// The ripple marker's name, and its place in the layer.
    std::string_view marker;
    Point at;
    double scale = 1;
    double alpha = 0.35;
    /// Switched with the marker; they take the flute.
    std::vector<std::string_view> hotspots;
    /// Where the gnome listens and plays.
    int waypoint = 0;
};

/// A place where the gnome learns a spirit's tune and plays it back. A feature holds one and adds its own
/// camera, sounds and spirit:
///
///     onEnter("P7", [this] { mSpot.open(); mSpot.glowIfHeard(); });
///     onLeave("P7", [this] { mSpot.close(); });
///     onDrop(Items::fletna, [this](const Drop& drop) { return mSpot.take(drop); });
///     onAction("ListenFluete", [this] { mSpot.begin(); mSpot.learn(); gnome().listenFluete(...); });
///     onAction("PlayFluete", [this] { mSpot.begin(); fletna().setGlow(); gnome().playFluete(...); });
///     onLabel("DuchEnd", [this] { mSpot.finish(); mSpot.open(); });
class FluteSpot {
public:
    /// Whether the bar comes back with the flute, or stays away until `finish`.
    enum class Bar { HeldHidden, Returns };

    /// `heard` is the flag of the scene's record.
    FluteSpot(Scene& scene, Container& layer, bool& heard, FluteSite site);
    ~FluteSpot();

    // Marker and hotspots together, or the marker alone.
    void open();
    void close();
    void addMarker() { addMarker(mSite.scale); }
    void addMarker(double scale);
    void removeMarker();
    /// Also while the marker fades out.
    [[nodiscard]] bool marked() const;
    /// Marked, with every hotspot enabled.
    [[nodiscard]] bool available() const;

    // The tune.
    [[nodiscard]] bool heard() const { return mHeard; }
    /// He has heard it now: the flute glows.
    void learn();
    void glowIfHeard() const;
    /// He has shown that he can listen, so the hints at the house are over.
    static void endTutorial();

    // Answers to a drop of the flute.
    /// On one of the hotspots or on the gnome: `use` when the spot is available, else `refuse`. False
    /// anywhere else.
    [[nodiscard]] bool take(const Drop& drop) const;
    /// The action "ListenFluete", or "PlayFluete" once heard: at once when he stands at the waypoint (true),
    /// else after a run there (false).
    [[nodiscard]] bool use() const;
    /// He shakes his head and the flute flies home. Always true: the drop is dealt with.
    static bool refuse();

    /// What listening and playing both begin with: the spot closes, and gnome and zoom are disabled.
    void begin(Bar bar = Bar::HeldHidden);
    /// The spirit has left: gnome, zoom and bar are the player's again. The spot stays as it is.
    void finish();

private:
    void setHotspotsEnabled(bool enabled) const;

    Scene& mScene;
    Ref<Container> mLayer;
    bool& mHeard;
    FluteSite mSite;
};

} // namespace q3
