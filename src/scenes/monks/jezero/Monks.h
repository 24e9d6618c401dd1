#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/SpeechBubble.h"
#include "scenes/monks/jezero/Chant.h"

#include <array>

namespace q3::monks {
class MonkMirror;
}

namespace q3::jezero {

class Scenery;

/// The three monks by the lake until the dragon has gone: A prays by the pier beside his boat, B on the
/// terrace above, D by the shore. Each is a state clip whose states' labels move him on at random; each
/// chants while he prays, louder as the gnome comes near; a touch makes him talk in a bubble.
class Monks final : public Feature {
public:
    // Monk A's states that this and the boat share.
    static constexpr int kAPraying = 1;
    static constexpr int kATalking = 2;

    Monks(ScriptedScene& scene, Scenery& scenery, monks::MonkMirror& mirror);

    /// Decided once on the way in: without them the monks' clips go at once and nothing of theirs runs;
    /// with them monk A and the lake's reflections of A and D are drawn through the mirror's texture.
    void begin(bool present);
    [[nodiscard]] bool present() const { return mPresent; }
    /// His chant begins when he prays on the way in.
    void startPrayer();

    void changeMonkAState(int frame);
    [[nodiscard]] int monkAState() const;
    /// The pictures of monk A and of his mirror image, which sail with the boat.
    [[nodiscard]] DisplayObject* monkAPicture() const;
    [[nodiscard]] DisplayObject* monkAMirrorPicture() const;
    /// Both clips run faster for a while, so that his next chance comes sooner.
    void hurryMonkA();

    [[nodiscard]] bool bubbleShown() const { return mBubble.shown(); }

private:
    enum Monk { A, B, D };

    struct Voice {
        ChantSite site;
        bool on = false;
        double volume = 0;
        double factor = 1;
    };

    void addMonkB();
    void addMonkD();
    void addTalks();
    void addBubbles();
    void addHotspotRules();

    /// A talk is forced: asked again before his last talk's clip is over, he starts it anew, bubble and all.
    void changeMonkBState(int frame, TimelineMovie::Jump jump = TimelineMovie::Jump::IfElsewhere);
    void changeMonkDState(int frame, TimelineMovie::Jump jump = TimelineMovie::Jump::IfElsewhere);
    void chantOn(Monk monk);
    void chantOff(Monk monk, double fade);
    void updateChants();
    void fadeChant(Monk monk, double volume);
    void talk(std::string_view action, int place);
    void showBubble(std::string_view clip, Point at, std::initializer_list<Monk> hushed);
    void endBubble();

    Scenery& mScenery;
    monks::MonkMirror& mMirror;
    bool mPresent = false;
    Ref<TimelineMovie> mA;
    Ref<TimelineMovie> mAMirror;
    Ref<TimelineMovie> mB;
    Ref<TimelineMovie> mD;
    Ref<TimelineMovie> mDMirror;
    std::array<Voice, 3> mVoices;
    int mDWrites = 0;
    int mDMeditations = 0;
    SpeechBubble mBubble;
};

} // namespace q3::jezero
