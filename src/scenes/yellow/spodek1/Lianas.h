#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/spodek1/Jumps.h"
#include "scenes/yellow/spodek1/Layout.h"
#include "scenes/yellow/spodek1/LianaPair.h"

#include <array>

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::spodek1 {

class Platform;

/// The six lianas (liany) in their three counterweighted pairs, and the gnome hanging on them and jumping
/// from one to the next. A jump goes only where the pairs aim at heights at which his hands meet.
class Lianas final : public Feature {
public:
    Lianas(ScriptedScene& scene, Container& middle, const DisplayObject& bench, Platform& platform);
    ~Lianas() override;

    /// Into the middle layer at their place in the drawing order, liana 6 first.
    void addSprites(Container& middle);
    [[nodiscard]] Container& sprite(int liana) const { return *mSprites.at(liana - 1); }

    /// Puts the lianas at the heights that the record gives for the first picture.
    void preplace();
    /// Each pair stands at once where the loads put it.
    void settle();
    /// After a change of load: pair 1 is lianas 1 and 4, 2 is 2 and 6, 3 is 3 and 5.
    void recount(int pair);
    void recountAll();
    /// The pair of a liana, by that numbering.
    [[nodiscard]] static int pairOf(int liana);

    /// Hides him and shows him looking about on the liana that the record has him on.
    void hangOnSavedLiana();

private:
    void addLabels();
    void addLandings();
    void tap(std::string_view hotspot);
    void jump(const Jump& jump);
    void climbFromPlatform(int waypoint);
    void getOffOntoPlatform();
    void step(double seconds);

    void lookAbout();
    void hang(Ref<TimelineMovie> clip);
    void turnOrRest(DisplayObject& sender);
    void takeClip(Ref<TimelineMovie> clip);
    void disposeClip();
    void creak(int pair);
    void enableNeighbours(int liana);
    void disableLianaHotspots();
    [[nodiscard]] Targets targets() const;
    [[nodiscard]] LianaPair& pair(int number) { return mPairs.at(number - 1); }
    void placePair(int number, double state);

    Container& mMiddle;
    const DisplayObject& mBench;
    Platform& mPlatform;
    std::array<Ref<Container>, kLianaCount> mSprites;
    std::array<LianaPair, 3> mPairs;
    std::array<Ref<SoundChannel>, 3> mCreaks;
    /// The one clip that shows him on and between the lianas.
    Ref<TimelineMovie> mClip;
};

} // namespace q3::spodek1
