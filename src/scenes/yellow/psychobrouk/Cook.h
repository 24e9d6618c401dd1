#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::psychobrouk {

class Scenery;

/// The cook (kuchar) in his house under the chimney, and his door. Smoked out he runs out coughing and
/// leaves the door open, so that the gnome can pass through the house up to the pull cord.
class Cook final : public Feature {
public:
    Cook(ScriptedScene& scene, Scenery& scenery);
    ~Cook() override;

    /// The door clip.
    void buildDoor(Container& layer);

    [[nodiscard]] bool outside() const { return !mClip->empty(); }
    /// Whether he goes back in at the end of his present clip outside.
    [[nodiscard]] bool mayGoBack() const { return mMayGoBack; }
    /// He is out, and not about to go back: his doorway is open to the gnome.
    [[nodiscard]] bool doorwayOpen() const { return outside() && !mMayGoBack; }
    void letReturn() { mMayGoBack = true; }
    /// He stays out for as long as the gnome needs.
    void keepOut() { mReturnTimer.cancel(); }

    /// In place of his present clip.
    void replaceKucharAnim(std::string_view name);

private:
    void runOut();
    void outdoorsEnded();
    void cameBack();
    void doorTested();
    void doorOpened();

    Scenery& mScenery;
    Ref<ClipSlot> mClip = make<ClipSlot>();
    Ref<TimelineMovie> mDoor;
    TaskHandle mReturnTimer;
    TaskHandle mDoorTimer;
    bool mMayGoBack = false;
};

} // namespace q3::psychobrouk
