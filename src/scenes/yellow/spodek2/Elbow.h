#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/spodek2/Layout.h"

#include <array>

namespace q3 {
class IItem;
class Touch;
} // namespace q3

namespace q3::spodek2 {

class ListeningSpots;
class Reservoir;
class SteamLeaks;
class TubMonkey;

/// The pipe elbow (koleno), the item "IconTrubka": at place 1 it feeds monkey 2's tub, at place 2 it fills
/// the reservoir, at place 3 it sends the pump's water up to the vessel. On the platform it is pulled out of
/// its place with a finger and dropped into another.
class Elbow final : public Feature {
public:
    Elbow(ScriptedScene& scene, SteamLeaks& leaks, Reservoir& reservoir, ListeningSpots& listening,
          TubMonkey& monkey);
    ~Elbow() override;

    /// The elbow's picture at that place, for the middle layer.
    [[nodiscard]] Container& picture(ElbowPlace place) const;
    /// Once the gnome is placed.
    void resume(bool onPlatform);
    /// He has come onto the platform: the places that can take the elbow or give it up open.
    void offerPlaces() const;
    static void closePlaces();
    [[nodiscard]] static ElbowPlace place();

private:
    void pullOut(ElbowPlace from, const Touch& touch);
    void follow(const Touch& touch) const;
    void letGo(const Touch& touch);
    void onDragFromBar();
    bool accept(std::string_view hotspot);
    void settle(ElbowPlace at);
    void show(ElbowPlace at, bool onPlatform) const;

    SteamLeaks& mLeaks;
    Reservoir& mReservoir;
    ListeningSpots& mListening;
    TubMonkey& mMonkey;
    /// Each in a holder of its own: two places show the same image, and a pooled image without a parent
    /// would be handed out again.
    std::array<Ref<Container>, 3> mPictures;
    /// The entry in the player's finger while it comes straight out of a place.
    Ref<IItem> mDragged;
    /// Whether a filling sound was started during this visit.
    bool mFilled = false;
};

} // namespace q3::spodek2
