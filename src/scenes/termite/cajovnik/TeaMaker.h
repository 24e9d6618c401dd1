#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpeechBubble.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::cajovnik {

/// The tea maker in his tent: he goes through his idle moods, dozes off and wakes, meditates, goes off to
/// wipe a parrot's dropping off the tent, smokes his pipe, pours tea and talks in bubbles. What the scene
/// wants him to do next waits as a request until he reaches a point in his clip where he can change.
class TeaMaker final : public Feature {
public:
    TeaMaker(ScriptedScene& scene, Container& stage);

    /// His first loop.
    void start();
    /// Asks for that frame next, in place of a request still waiting; he hurries towards it, his mumbling
    /// stops, the tent's hotspots close and the gnome is out of sight meanwhile.
    void cajToAnim(int frame);
    /// Asks for that frame next, hurrying him at that rate unless a request was waiting; his mumbling stops.
    void ask(int frame, double fps);
    /// Puts that frame in the request's place, as it is.
    void queue(int frame) { mRequest = frame; }
    /// The frame he is asked for; 0 for none.
    [[nodiscard]] int request() const { return mRequest; }
    /// The frame his clip shows.
    [[nodiscard]] int frame() const;
    void jumpTo(int frame);
    /// Hurries what he is doing now.
    void hurry(double fps) const;
    [[nodiscard]] bool stainShown() const;
    void showStain();
    /// The next state at the end of one of his idle loops, named by the label.
    void chooseNext(std::string_view loopLabel);

private:
    void answerStates();
    void answerSeatedGnome();
    void answerBubbles();
    void serve();
    void wipe();
    void meditate();
    void sleepOn();
    void reachPipe();

    Container& mStage;
    Ref<TimelineMovie> mClip;
    Ref<TimelineMovie> mWiping;
    Ref<TimelineMovie> mTobacco;
    Ref<DisplayObject> mStain;
    SpeechBubble mBubble;
    int mRequest = 0;
};

} // namespace q3::cajovnik
