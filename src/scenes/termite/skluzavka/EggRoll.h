#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/skluzavka/Layout.h"

#include <array>

namespace q3::skluzavka {

/// The chute's puzzle: the egg rolls down its path, the flaps route it, and three music stems with their
/// lights follow it, one per column. The stem left unbroken by the time the last spark flies sets the
/// last flap, which hands the egg to one of three termites or drops it into the chamber.
class EggRoll final : public Feature {
public:
    EggRoll(ScriptedScene& scene, Clips& clips);

    /// Places the egg's player, stopped and hidden.
    void build(Container& front);
    /// The egg, let go at its column's top.
    void start(std::string_view label);
    /// Whether an egg rolls in the chute.
    [[nodiscard]] bool rolling() const;
    /// Stops the three stems of the last egg at once.
    void stopStems();

    /// Flaps 1 to 3 are locked while the egg passes them.
    std::array<bool, 3> locked{};

private:
    using Step = void (EggRoll::*)();
    struct Route {
        std::string_view label;
        Step step;
    };

    void onVajcoLabel(VajcoPad& pad, const std::string& label);
    [[nodiscard]] const std::string& previous() const;
    void jump(std::string_view label);
    void end(int termite);
    void finish();

    void lightOn(int stem);
    void lightOff(int stem);
    void stem(int stem, double volume, double seconds);
    /// Light and stem together, the stem faded over `seconds`.
    void up(int stem, double seconds);
    void down(int stem, double seconds);
    void spark(const Ref<TimelineMovie>& spark, std::string_view name);
    void sparkSound();

    void sound();
    void eg();
    void t2();
    void t3();
    void en1();
    void en2();
    void t4();
    void t4Out();
    void t2b();
    void t6();
    void t7();
    void t9();
    void t10();
    void t11();
    void out2();
    void out3();
    void in1();
    void in12();
    void in3();
    void d();
    void e();
    void f();
    void g();
    void t3Out();
    void h();
    void i();
    void j();
    void k();
    void kl();
    void fg();
    void end1();
    void end2();
    void end3();
    void end4();

    void setLastFlap();
    void tapEndTermite(int termite);
    void termiteBack(int termite);

    static const Route kRoutes[];

    Clips& mClips;
    std::array<Ref<SoundChannel>, 3> chCesta;
    std::array<bool, 3> bPrerusena{};
    std::array<bool, 3> bSvetlo{};
    std::array<Ref<DisplayObject>, 3> objSvetlo;
    std::array<Ref<TimelineMovie>, 3> animSlahoun;
    std::array<TaskHandle, 3> mLightFades;
    Ref<TimelineMovie> animVyboj2;
    Ref<TimelineMovie> animVyboj3;
    std::array<Ref<TimelineMovie>, 3> mFlapSparks;
    TaskHandle iTime;
    TaskHandle dcCamera;
};

} // namespace q3::skluzavka
