/*
 * Moves one egg down the chute by reacting to the labels its player passes. start() shows the
 * player; a label listed in kRoutes then runs a step that may jump by the flap positions, fade
 * music stems with their lights, or lock a flap while the egg is at it. Putting out a light marks
 * its stem in bPrerusena, and setLastFlap() turns those marks into klapka4, which t9() and k()
 * read to choose the end. The Vyboj3 label therefore has to come before T9 and K. finish() hides
 * the player, which is what makes rolling() false again.
 */
#include "scenes/termite/skluzavka/EggRoll.h"

#include "assets/blocks/LabelledPath.h"
#include "engine/core/Log.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/skluzavka/Chute.h"
#include "scenes/termite/skluzavka/VajcoPad.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::skluzavka {

namespace {

constexpr Point kPlayerAt{869.6, 432.25};
constexpr Point kEggPivot{12.5, 12.5};
constexpr std::string_view kStems[] = {"Skluzavka/SkluzavkaCesta1", "Skluzavka/SkluzavkaCesta2",
                                       "Skluzavka/SkluzavkaCesta3"};
constexpr std::string_view kSparkSound = "Skluzavka/TahloJiskraShort01v";
constexpr int kSparkVariants = 2;
constexpr double kSparkVolume = 0.25;

// A tendril by a light wriggles faster while its light is on, the first one fastest.
constexpr double kFirstLitFps = 160;
constexpr double kLitFps = 60;
constexpr double kDarkFps = 60;
constexpr double kLightSeconds = 1;

constexpr Shot kFlapShot{0.33518511049207295, -0.9999999832171659, 0.29921536147684125};
constexpr double kFlapShotSlowness = 10;
constexpr Shot kEndTermitesShot{-0.20427776574614612, -0.9999999999999994, 0.5971354133071932};
constexpr Shot kBellShot{-1, 1, 0.5971354133071934};
constexpr double kBellShotSlowness = 0.2;
constexpr double kBellShotDelayMs = 11000;
constexpr double kPlatformShotDelay = 2;
constexpr double kPlatformShotSlowness = 3;
constexpr double kMusicSeconds = 12;
/// The chamber's egg settles at one of its first four frames.
constexpr int kChamberFrames = 4;

constexpr int kIdle = 1;
constexpr int kTapped = 2;
constexpr int kEating = 3;

// Takes 0 to 2 and checks nothing. k() spells out the same three names itself, so a renamed
// hotspot has to change in both places.
std::string_view endTermiteHotspot(int termite) {
    constexpr std::string_view kNames[] = {"Termit1", "Termit2", "Termit3"};
    return kNames[termite];
}

} // namespace

// Labels are matched whole, so T2 and T2B stay apart. A label without a row passes with no effect.
const EggRoll::Route EggRoll::kRoutes[] = {
    {"Sound", &EggRoll::sound}, {"EG", &EggRoll::eg},       {"T2", &EggRoll::t2},
    {"T3", &EggRoll::t3},       {"En1", &EggRoll::en1},     {"En2", &EggRoll::en2},
    {"T4", &EggRoll::t4},       {"T4Out", &EggRoll::t4Out}, {"T2B", &EggRoll::t2b},
    {"T6", &EggRoll::t6},       {"T7", &EggRoll::t7},       {"T9", &EggRoll::t9},
    {"T10", &EggRoll::t10},     {"T11", &EggRoll::t11},     {"Out2", &EggRoll::out2},
    {"Out3", &EggRoll::out3},   {"In1", &EggRoll::in1},     {"In12", &EggRoll::in12},
    {"In3", &EggRoll::in3},     {"D", &EggRoll::d},         {"E", &EggRoll::e},
    {"F", &EggRoll::f},         {"G", &EggRoll::g},         {"T3Out", &EggRoll::t3Out},
    {"H", &EggRoll::h},         {"I", &EggRoll::i},         {"J", &EggRoll::j},
    {"K", &EggRoll::k},         {"Kl", &EggRoll::kl},       {"FG", &EggRoll::fg},
    {"End1", &EggRoll::end1},   {"End2", &EggRoll::end2},   {"End3", &EggRoll::end3},
    {"End4", &EggRoll::end4},
};

EggRoll::EggRoll(ScriptedScene& scene, Clips& clips) : Feature(scene), mClips(clips) {
    for (int n = 0; n < 3; ++n) {
        // bSvetlo holds the state apart from the clip: a light placed while its flag is false
        // turns transparent at once, and one placed while lit keeps its alpha.
        onPlaced(fmt::format("Svetlo{}", n + 1), [this, n](DisplayObject& light) {
            objSvetlo.at(n) = &light;
            if (!bSvetlo.at(n))
                light.setAlpha(0);
        });
        onPlaced(fmt::format("Slahoun{}", n + 1),
                 [this, n](DisplayObject& tendril) { animSlahoun.at(n) = asMovie(&tendril); });
        onLabel(fmt::format("Svetlo{}", n + 1), [this, n](DisplayObject& sender) {
            if (auto* movie = asMovie(&sender); movie && !bSvetlo.at(n))
                movie->gotoAndPlay(1);
        });
        onLabel(fmt::format("Svetlo{}C", n + 1), [this, n](DisplayObject& sender) {
            if (auto* light = parentMovie(sender); light && !bSvetlo.at(n))
                light->gotoAndStop(3);
        });
        onRelease(endTermiteHotspot(n), [this, n] { tapEndTermite(n); });
    }
    onLabel("SvetloA", [](DisplayObject& sender) {
        if (auto* light = parentMovie(sender))
            light->gotoAndStop(1);
    });
    onLabel("SvetloB", [](DisplayObject& sender) {
        if (auto* light = parentMovie(sender))
            light->gotoAndStop(2);
    });
    onPlaced("Vyboj2", [this](DisplayObject& spark) { animVyboj2 = asMovie(&spark); });
    onPlaced("Vyboj3", [this](DisplayObject& spark) { animVyboj3 = asMovie(&spark); });
    for (int n = 0; n < 3; ++n)
        onPlaced(fmt::format("Vyboj{}B", n + 4),
                 [this, n](DisplayObject& spark) { mFlapSparks.at(n) = asMovie(&spark); });
    // This label is the moment the marks are read. A stem broken later no longer changes where
    // this egg ends.
    onLabel("Vyboj3", [this] { setLastFlap(); });
    onLabel("KlapkaDole", [this] {
        if (TimelineMovie* flap = placed(mClips.flaps[3], "Klapka4"))
            flap->gotoAndStop(1);
    });
    // These labels count from 2, like kFirstTermite, but the argument counts from 0: Termit2Nic
    // belongs to termite 0, whose hotspot is Termit1.
    onLabel("Termit2Nic", [this] { termiteBack(0); });
    onLabel("Termit3Nic", [this] { termiteBack(1); });
    onLabel("Termit4Spi", [this] { termiteBack(2); });
    onLabel("TermitRolnicka", [this] {
        if (TimelineMovie* bell = placed(mClips.bell, "Rolnicka2"))
            bell->play();
    });
    onLabel("TermitRolnickaCam", [this] {
        camera().focusTo(kBellShot);
        camera().setFocusAC(kBellShotSlowness);
        iTime = {};
    });
    sends("TermitRolnickaCam");
    // A draw of 0.6 gives 2.4, cut to 2, and so frame 3. The remainder keeps the frame within 1 to
    // 4 even for a draw of 1.
    onLabel("VajcoDole", [](DisplayObject& sender) {
        if (auto* chamber = parentMovie(sender))
            chamber->gotoAndStop(1 + static_cast<int>(rng().next() * kChamberFrames) % kChamberFrames);
    });
    // The pending calls capture this object, so they must not outlive it.
    onDispose([this] {
        iTime.cancel();
        dcCamera.cancel();
        stopStems();
    });
}

// Has to run before start(), jump() and previous(), which use mClips.egg without a test; rolling()
// does test it. The player is hidden as well as stopped because rolling() goes by visibility.
void EggRoll::build(Container& front) {
    Ref<Image> egg = assets().getImage("Skluzavka/SkluzBack/Vajicko1");
    egg->setPivot(kEggPivot);
    auto pad =
        make<VajcoPad>(scope(), LabelledPath::load("Skluzavka/Vajco"), egg,
                       [this](VajcoPad& player, const std::string& label) { onVajcoLabel(player, label); });
    pad->setPosition(kPlayerAt);
    front.addChild(pad);
    pad->stop();
    pad->setVisible(false);
    mClips.egg = pad;
}

void EggRoll::start(std::string_view label) {
    mClips.egg->gotoAndPlay(label);
    mClips.egg->setVisible(true);
}

bool EggRoll::rolling() const {
    return mClips.egg && mClips.egg->visible();
}

// A cleared channel makes stem() skip its fades until sound() fills it again.
void EggRoll::stopStems() {
    for (Ref<SoundChannel>& channel : chCesta) {
        sounds().stopChannel(channel);
        channel = nullptr;
    }
}

void EggRoll::onVajcoLabel(VajcoPad& /*pad*/, const std::string& label) {
    for (const Route& route : kRoutes)
        if (route.label == label)
            return (this->*route.step)();
}

const std::string& EggRoll::previous() const {
    return mClips.egg->prevLabel();
}

void EggRoll::jump(std::string_view label) {
    mClips.egg->gotoAndPlay(label);
}

// Lights and stems, numbered 1 to 3.

void EggRoll::lightOn(int stem) {
    // Stems count from 1 and the arrays from 0. A stem of 0 would wrap to a huge index and make
    // at() throw.
    const auto n = static_cast<std::size_t>(stem - 1);
    // bPrerusena is left alone here: a stem once broken stays broken for this egg, even when up()
    // brings back its sound and light.
    bSvetlo.at(n) = true;
    if (animSlahoun.at(n))
        if (TimelineMovie* tendril = firstMovie(animSlahoun.at(n).get(), "a light's tendril"))
            tendril->setFps(stem == 1 ? kFirstLitFps : kLitFps);
    if (objSvetlo.at(n))
        mLightFades.at(n).replace(animate(*objSvetlo.at(n), kLightSeconds).alpha(1).ease(Ease::In));
}

// Besides putting out the light, this breaks the stem for the rest of the egg's run. Once
// setLastFlap() has chosen the end the mark has no more say, so t9() and end() can call this just
// to darken a light.
void EggRoll::lightOff(int stem) {
    const auto n = static_cast<std::size_t>(stem - 1);
    bSvetlo.at(n) = false;
    bPrerusena.at(n) = true;
    if (animSlahoun.at(n))
        if (TimelineMovie* tendril = firstMovie(animSlahoun.at(n).get(), "a light's tendril"))
            tendril->setFps(kDarkFps);
    if (objSvetlo.at(n))
        mLightFades.at(n).replace(animate(*objSvetlo.at(n), kLightSeconds).alpha(0).ease(Ease::In));
}

void EggRoll::stem(int stem, double volume, double seconds) {
    const Ref<SoundChannel>& channel = chCesta.at(static_cast<std::size_t>(stem - 1));
    if (channel)
        sounds().volumeChannel(channel, volume, seconds);
}

void EggRoll::up(int number, double seconds) {
    stem(number, 1, seconds);
    lightOn(number);
}

void EggRoll::down(int number, double seconds) {
    stem(number, 0, seconds);
    lightOff(number);
}

void EggRoll::spark(const Ref<TimelineMovie>& spark, std::string_view name) {
    if (TimelineMovie* movie = placed(spark, name))
        movie->play();
}

void EggRoll::sparkSound() {
    sounds().playSoundVariation(kSparkSound, kSparkVariants, kSparkVolume);
}

// The egg's labels.

/// The three stems start together; the column dropped into keeps its own and mutes the other two.
void EggRoll::sound() {
    // The muted stems run along too, so that one faded in later is in step with the rest. The old
    // channels are overwritten without being stopped, which is why stopStems() has to come before
    // a new egg.
    for (std::size_t n = 0; n < chCesta.size(); ++n)
        chCesta.at(n) = sounds().playSound(kStems[n]);
    bPrerusena = {};
    const std::string& from = previous();
    // From A the marks become {false, true, true}: if stem 1 survives, endFor() gives
    // kSecondTermite, otherwise the chamber. After a label other than the five tested below, no
    // stem is muted or marked and no light comes on.
    const auto keep = [this](int own, int other, int another) {
        lightOn(own);
        stem(other, 0, 0);
        stem(another, 0, 0);
        bPrerusena.at(static_cast<std::size_t>(other - 1)) = true;
        bPrerusena.at(static_cast<std::size_t>(another - 1)) = true;
    };
    if (from == "A") {
        keep(1, 2, 3);
    } else if (from == "BE" || from == "BF") {
        // An egg from these labels holds flap 3 from the start, until EG, E, F or FG lets it go.
        // One from A holds it only from D on.
        locked[2] = true;
        keep(2, 1, 3);
    } else if (from == "CE" || from == "CF") {
        locked[2] = true;
        keep(3, 1, 2);
    }
}

void EggRoll::eg() {
    locked[2] = false;
    // Only an egg that comes straight from D changes stems here; one from the other columns got
    // its stem in sound().
    if (previous() != "D")
        return;
    if (states().Skluzavka.klapka3 == 1) {
        lightOn(2);
        stem(2, 1, 0.15);
    } else {
        lightOn(3);
        stem(3, 1, 0.05);
    }
}

void EggRoll::t2() {
    lightOn(1);
    lightOn(2);
    stem(1, 1, 0.2);
    stem(2, 1, 0.1);
}

void EggRoll::t3() {
    locked[1] = true;
    spark(mFlapSparks[1], "Vyboj5B");
    sparkSound();
}

void EggRoll::en1() {
    locked[0] = false;
    camera().weekFocusTo(kFlapShot, kFlapShotSlowness);
}

void EggRoll::en2() {
    locked[1] = false;
}

void EggRoll::t4() {
    spark(mFlapSparks[0], "Vyboj4B");
    sparkSound();
}

void EggRoll::t4Out() {
    // Locked before klapka1 is read, so that no lever can turn the flap between this choice and
    // En1, where the lock ends.
    locked[0] = true;
    down(states().Skluzavka.klapka1 == 2 ? 3 : 1, 0.5);
}

void EggRoll::t2b() {
    up(3, 0.1);
}

void EggRoll::t6() {
    up(1, 0.45);
    up(2, 0.45);
    spark(animVyboj2, "Vyboj2");
}

void EggRoll::t7() {
    spark(animVyboj3, "Vyboj3");
}

/// The stems that do not lead to the chosen end fall silent.
void EggRoll::t9() {
    // One stem is kept: 3 for the first termite, 1 for the second and 2 for the third, the same
    // pairs as in endFor() and kLightOf. For the chamber all three go, and more slowly.
    switch (states().Skluzavka.klapka4) {
    case kFirstTermite:
        down(2, 0.7);
        down(1, 0.7);
        break;
    case kSecondTermite:
        down(2, 0.7);
        down(3, 0.7);
        break;
    case kThirdTermite:
        down(1, 0.7);
        down(3, 0.7);
        break;
    default:
        for (int n = 1; n <= 3; ++n)
            down(n, 3);
    }
}

void EggRoll::t10() {
    up(1, 0.45);
    up(3, 0.45);
    spark(animVyboj2, "Vyboj2");
}

void EggRoll::t11() {
    up(2, 0.45);
    up(3, 0.45);
    spark(animVyboj2, "Vyboj2");
}

void EggRoll::out2() {
    down(2, 0.5);
}

void EggRoll::out3() {
    down(3, 0.5);
}

void EggRoll::in1() {
    up(1, 0.05);
}

void EggRoll::in12() {
    up(1, 0.05);
    up(2, 0.05);
}

void EggRoll::in3() {
    up(3, 0.05);
}

void EggRoll::d() {
    // Locked first, so that the position tested here still holds at the next labels. At 1 the
    // player skips to DG with stem 2; otherwise stem 1 breaks, the player runs on, and eg() brings
    // in the new stem if D is still the previous label.
    locked[2] = true;
    if (states().Skluzavka.klapka3 == 1) {
        lightOn(2);
        stem(2, 1, 0.15);
        jump("DG");
    } else {
        down(1, 0.55);
    }
}

void EggRoll::e() {
    locked[2] = false;
    jump("EG");
    sparkSound();
    spark(mFlapSparks[2], "Vyboj6B");
}

void EggRoll::f() {
    locked[2] = false;
    jump("FG");
    sparkSound();
    spark(mFlapSparks[2], "Vyboj6B");
}

void EggRoll::g() {
    jump("GH");
}

/// A stem left faintly audible counts as broken all the same.
void EggRoll::t3Out() {
    constexpr double kFaint = 0.01;
    // Flap 2 at 2 breaks stems 1 and 3, otherwise stem 2. An egg with the marks {false, true,
    // true} thus keeps stem 1 at position 1, while at position 2 all three are broken and it is
    // bound for the chamber.
    if (states().Skluzavka.klapka2 == 2) {
        lightOff(1);
        lightOff(3);
        stem(1, kFaint, 0.4);
        stem(3, kFaint, 0.4);
    } else {
        lightOff(2);
        stem(2, kFaint, 0.4);
    }
}

void EggRoll::h() {
    if (states().Skluzavka.klapka2 == 2)
        jump("HJ");
}

void EggRoll::i() {
    constexpr double kFaint = 0.01;
    // Position 2 breaks stem 3 and skips ahead, the other breaks stem 1 and plays on. t4Out()
    // pairs positions and stems in the same way, so the two have to change together.
    if (states().Skluzavka.klapka1 == 2) {
        jump("IJ");
        lightOff(3);
        stem(3, kFaint, 0.4);
    } else {
        lightOff(1);
        stem(1, kFaint, 1.5);
    }
}

void EggRoll::j() {
    jump("JK");
}

void EggRoll::k() {
    // setLastFlap() has stored the end by now: 2, 3 and 4 go to K2, K3 and K4, the rest to K1. The
    // chosen termite's hotspot closes already here, so that a tap cannot change its clip just
    // before the egg arrives.
    switch (states().Skluzavka.klapka4) {
    case kFirstTermite:
        jump("K2");
        sensors().disableSensor("Termit1");
        break;
    case kSecondTermite:
        jump("K3");
        sensors().disableSensor("Termit2");
        camera().focusTo(kEndTermitesShot);
        // Raises the label as if a clip had sent it, but with a null sender, so its handler must
        // not use one.
        iTime.replace(
            afterMs(kBellShotDelayMs, [this] { scene().onAnimLabel(nullptr, "TermitRolnickaCam"); }));
        break;
    case kThirdTermite:
        jump("K4");
        sensors().disableSensor("Termit3");
        break;
    default: jump("K1");
    }
}

void EggRoll::kl() {
    // Frame 1 is the chamber's position, so the inner movie plays only for a flap set to a
    // termite.
    if (TimelineMovie* flap = placed(mClips.flaps[3], "Klapka4"); flap && flap->currentFrame() > 1)
        if (TimelineMovie* swing = firstMovie(flap, "Klapka4"))
            swing->play();
}

void EggRoll::fg() {
    locked[2] = false;
}

void EggRoll::finish() {
    // The stems are not stopped here; their channels last until the next successful drop or the
    // disposal.
    mClips.egg->stop();
    mClips.egg->setVisible(false);
}

void EggRoll::end1() {
    if (TimelineMovie* chamber = placed(mClips.chamber, "Komurka1"))
        if (TimelineMovie* egg = firstMovie(chamber, "Komurka1"))
            egg->play();
    finish();
    // The music comes up only when the gnome is away from the platform. If he is on it, the camera
    // goes back there after a pause instead.
    if (gnome().WPCurrentId() != kPlatform)
        music().volumeMusic(1, kMusicSeconds);
    else
        dcCamera.replace(after(kPlatformShotDelay,
                               [this] { camera().weekFocusTo(kPlatformShot, kPlatformShotSlowness); }));
}

/// End termite `termite` (0 to 2) takes the egg; the light of the stem that led there goes out. Its eating
/// frame is a stop frame, whose movie plays until the termite's return label.
void EggRoll::end(int termite) {
    constexpr int kLightOf[] = {3, 1, 2};
    // k() has closed this hotspot before, but the return label of an earlier tap may have opened
    // it again through termiteBack().
    sensors().disableSensor(endTermiteHotspot(termite));
    lightOff(kLightOf[termite]);
    if (TimelineMovie* clip =
            placed(mClips.endTermites.at(static_cast<std::size_t>(termite)), "an end termite"))
        clip->gotoAndStop(kEating);
    finish();
    if (gnome().WPCurrentId() != kPlatform)
        music().volumeMusic(1, kMusicSeconds);
}

void EggRoll::end2() {
    end(0);
}

void EggRoll::end3() {
    end(1);
}

void EggRoll::end4() {
    end(2);
}

void EggRoll::setLastFlap() {
    int& klapka4 = states().Skluzavka.klapka4;
    // The result is also the flap's frame. Marks of {true, false, true} leave stem 2, which gives
    // 4 and frame 4; three marks give 1.
    klapka4 = endFor(bPrerusena);
    if (TimelineMovie* flap = placed(mClips.flaps[3], "Klapka4"))
        flap->gotoAndStop(klapka4);
    camera().weekFocusTo(kFlapShot);
}

void EggRoll::tapEndTermite(int termite) {
    if (TimelineMovie* clip =
            placed(mClips.endTermites.at(static_cast<std::size_t>(termite)), "an end termite"))
        clip->gotoAndStop(kTapped);
    // Stays closed until termiteBack(), so that a second tap cannot disturb the running reaction.
    sensors().disableSensor(endTermiteHotspot(termite));
}

void EggRoll::termiteBack(int termite) {
    if (TimelineMovie* clip =
            placed(mClips.endTermites.at(static_cast<std::size_t>(termite)), "an end termite"))
        clip->gotoAndStop(kIdle);
    sensors().enableSensor(endTermiteHotspot(termite));
}

} // namespace q3::skluzavka
