/*
 * Shows the cells of StarRules as clips and keeps both in step. Each arm has a list of clips,
 * innermost first, and the star changes it in pairs of calls: eat() and closeUp(), or spit() and
 * showInnermost(). A cell pushed off the end goes by labels alone: "Ulitla" leads to flyOff(), and
 * "Prilet" ends the flight in land(). A clip in flight belongs to no list.
 */
#include "scenes/space/mesicek/star/Arms.h"

#include "scenes/kit/Kit.h"

namespace q3::mesicek {

namespace {

constexpr Placement kArmPlaces[StarRules::kArms] = {
    {{0, -70}},
    {{66.4, -22.3}, 1, degrees(72)},
    {{41.7, 56.2}, 1, degrees(144)},
    {{-40.7, 57.1}, 1, degrees(-144)},
    {{-66.8, -20.95}, 1, degrees(-78)},
};

constexpr int kSwallowedFrame = 1;
constexpr int kSpatOutFrame = 2;

std::string_view clipOf(Cell cell) {
    return cell == Cell::White ? "BunkyBile" : "BunkyTmave";
}

/// "P0" to "P4": a cell at rest in that slot.
bool isRestingPose(std::string_view label) {
    return label.size() == 2 && label[0] == 'P' && label[1] >= '0' && label[1] <= '4';
}

} // namespace

Arms::Arms() : mRules(rng()) {
    for (int arm = 0; arm < StarRules::kArms; ++arm)
        for (const Cell cell : mRules.arm(arm))
            appendCell(cell, arm);
}

Arms::~Arms() = default;

void Arms::eat(int arm) {
    mRules.eat(arm);
    Clips& clips = clipsOf(arm);
    clips.front()->dispose();
    clips.erase(clips.begin());
}

void Arms::closeUp(int arm) {
    // Called after eat(), so the clip now at index 0 still stands in slot 1 and starts from "zP1".
    // It stops at its next resting label.
    int fromSlot = 1;
    for (const auto& clip : clipsOf(arm))
        clip->gotoAndPlay(fmt::format("zP{}", fromSlot++));
}

void Arms::spit(int arm) {
    mRules.spit(arm);
    Clips& clips = clipsOf(arm);
    // Runs before the new clip is inserted, so each index is still the slot its clip stands in:
    // the first starts from "zP0up".
    int fromSlot = 0;
    for (const auto& clip : clips)
        clip->gotoAndPlay(fmt::format("zP{}up", fromSlot++));

    const auto spat = addClip(clipOf(Cell::White), arm);
    spat->gotoAndStop(kSwallowedFrame);
    // It holds the innermost place in the list at once, but stays hidden until showInnermost(),
    // when the mouth has let it go.
    spat->setVisible(false);
    clips.insert(clips.begin(), spat);
}

void Arms::showInnermost(int arm) {
    TimelineMovie& clip = *clipsOf(arm).at(0);
    clip.gotoAndStop(kSpatOutFrame);
    clip.setVisible(true);
}

Ref<TimelineMovie> Arms::addClip(std::string_view name, int arm) {
    auto clip = assets().getMovie(name);
    addChild(clip);
    kArmPlaces[arm].applyTo(*clip);
    // The arm travels with the clip, so flyOff() and land() learn it from the sender of the label.
    clip->setNumId(arm);
    clip->setFps(kStarFps);
    clip->onFrameLabel.set(scope(), [this](DisplayObject& sender, std::string_view label) {
        onLabel(static_cast<TimelineMovie&>(sender), label);
    });
    return clip;
}

void Arms::appendCell(Cell cell, int arm) {
    Clips& clips = clipsOf(arm);
    const auto clip = addClip(clipOf(cell), arm);
    // The size before the push is the new cell's slot: with three cells there, the fourth gets
    // waypointName(3).
    clip->gotoAndStop(waypointName(clips.size()));
    clips.push_back(clip);
}

void Arms::onLabel(TimelineMovie& clip, std::string_view label) {
    if (isRestingPose(label)) {
        clip.stop();
    } else if (label.starts_with("naP")) {
        // "naP3" jumps to the resting pose "P3".
        clip.gotoAndStop(label.substr(2));
    } else if (label == "Pryc" || label == "Stop") {
        clip.stop();
        clip.setVisible(false);
    } else if (label == "Ulitla") {
        flyOff(clip.numId());
    } else if (label == "Prilet") {
        land(clip);
    } else if (label == "sndOdstrel") {
        sounds().playSoundVariation("Mesicek/HvezduchOdstrel", 6);
    } else if (label == "sndPrilet") {
        sounds().playSoundVariation("Mesicek/HvezduchPrilet", 6);
    }
}

void Arms::flyOff(int arm) {
    Clips& clips = clipsOf(arm);
    // The last clip is the outermost, the one that has just run out of slots.
    clips.back()->dispose();
    clips.pop_back();
    const int target = mRules.flyOff(arm, rng());
    // The target's count picks the flight clip: a count of 3 gives "BunkyPrilet3".
    addClip(fmt::format("BunkyPrilet{}", mRules.count(target)), target);
}

void Arms::land(TimelineMovie& flight) {
    // Read before the flight clip is disposed. A resting dark cell takes its place, as the
    // outermost of its arm.
    const int arm = flight.numId();
    flight.dispose();
    mRules.land(arm);
    appendCell(Cell::Dark, arm);
}

} // namespace q3::mesicek
