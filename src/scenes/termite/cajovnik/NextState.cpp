#include "scenes/termite/cajovnik/NextState.h"

#include "scenes/termite/cajovnik/Layout.h"

#include <array>

namespace q3::cajovnik {

namespace {

constexpr double kCookingChance = 0.2;

/// One step of a choice: below `bound`, that frame.
struct Step {
    double bound;
    int frame;
};
using Steps = std::array<Step, 4>;

// After the base loop he stays in it half of the time and dozes off one time in ten; after loops 2 to 4 he
// goes back to the base loop half of the time and never to the loop just ended.
constexpr Steps kAfterLoop1 = {{{0.5, CajLoop1}, {0.6, CajUsina}, {0.8, CajLoop2}, {1, CajLoop3}}};
constexpr Steps kAfterLoop2 = {{{0.5, CajLoop1}, {0.75, CajLoop4}, {1, CajLoop3}, {1, CajLoop3}}};
constexpr Steps kAfterLoop3 = {{{0.5, CajLoop1}, {0.75, CajLoop2}, {1, CajLoop4}, {1, CajLoop4}}};
constexpr Steps kAfterLoop4 = {{{0.5, CajLoop1}, {0.75, CajLoop2}, {1, CajLoop3}, {1, CajLoop3}}};
/// Once the cup is back he meditates four times in ten, and never dozes off of himself.
constexpr Steps kCupBack = {{{0.3, CajLoop1}, {0.6, CajLoop4}, {1, CajMeditaceStart}, {1, CajMeditaceStart}}};

int pick(const Steps& steps, double r) {
    for (const Step& step : steps)
        if (r < step.bound)
            return step.frame;
    return steps.back().frame;
}

const Steps& stepsAfter(std::string_view label) {
    if (label == "CajLoop2")
        return kAfterLoop2;
    if (label == "CajLoop3")
        return kAfterLoop3;
    if (label == "CajLoop4")
        return kAfterLoop4;
    return kAfterLoop1;
}

} // namespace

NextState chooseNextState(std::string_view label, const TentMoment& moment,
                          const std::function<double()>& draw) {
    if (moment.gnomeAtPipe)
        return {NextState::Kind::Frame, CajLoop1};
    if (moment.requestPending)
        return {NextState::Kind::Serve};
    if (moment.mustSleep)
        return {NextState::Kind::Frame, CajUsina};
    if (moment.stainShown)
        return {NextState::Kind::Wipe, CajPryc};
    if (moment.cooking && !moment.cupBack && draw() < kCookingChance)
        return {NextState::Kind::Frame, CajVari};
    if (moment.cupBack)
        return {NextState::Kind::Frame, pick(kCupBack, draw())};
    return {NextState::Kind::Frame, pick(stepsAfter(label), draw())};
}

} // namespace q3::cajovnik
