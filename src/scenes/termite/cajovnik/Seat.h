#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::cajovnik {

/// The cushion beside the tea maker, where the gnome sits down. There a clip of his own draws him while he
/// himself is transparent; it shows him sitting, looking about, going to the pipe, taking tea and listening.
class Seat final : public Feature {
public:
    Seat(ScriptedScene& scene, Container& stage);

    /// A game saved on the seat goes on there.
    void resume();
    [[nodiscard]] bool shows(int frame) const;
    [[nodiscard]] int frame() const;
    /// The frame of the movie that plays the state.
    [[nodiscard]] int innerFrame() const;
    /// Shows that state of the seated gnome.
    void show(int frame);
    /// He sits down: the clip takes his place.
    void sitDown();
    /// What he does on reaching the seat: listens at the kettle if he came for that, else sits down.
    void arrive();
    [[nodiscard]] TimelineMovie& clip() const { return *mClip; }

private:
    void answerWay();
    void answerTaps();
    void answerLabels();
    void approach();
    void backInPlace();
    void nextSeatedLoop();
    [[nodiscard]] bool walkTap(int waypoint);
    void stoodUp();
    void leave();
    void tapPipe();
    void tapTeaMaker();
    void tapKettle();
    /// Looks about, shrugging or shaking his head, unless he does so already.
    void lookAbout(bool shakeHead);
    void reopenAround() const;

    Container& mStage;
    Ref<TimelineMovie> mClip;
    /// Where a walk tap made while seated sends him once he has stood up.
    int mPendingWalk = -1;
};

} // namespace q3::cajovnik
