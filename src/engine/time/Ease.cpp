#include "engine/time/Ease.h"

#include "engine/core/Geometry.h"

#include <cmath>

namespace q3 {

namespace {

using Curve = double (*)(double);

double cubic(double t) {
    return t * t * t;
}

/// Draws back by a tenth before it sets off.
double back(double t) {
    constexpr double kOvershoot = 1.70158;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A swing that doubles ten times on its way.
double elastic(double t) {
    constexpr double kPeriod = 0.3;
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Parabolic hops, each twice as long and four times as high as the one before; the last ends at its top.
double bounce(double t) {
    const double time = t * 2.75;
    double start = 0;
    double halfLength = 0.125;
    while (halfLength < 1 && time > start + 2 * halfLength) {
        start += 2 * halfLength;
        halfLength *= 2;
    }
    const double fromTop = time - start - halfLength;
    return halfLength * halfLength - fromTop * fromTop;
}

enum class Form { In, Out, InOut, OutIn };
constexpr int kForms = 4;
constexpr Curve kCurves[] = {cubic, back, elastic, bounce};

double shaped(Curve curve, Form form, double t) {
    switch (form) {
    case Form::In: return curve(t);
    case Form::Out: return 1 - curve(1 - t);
    case Form::InOut: return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    case Form::OutIn: return t < 0.5 ? (1 - curve(1 - 2 * t)) / 2 : (1 + curve(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace

double eased(Ease ease, double ratio) {
    if (ease == Ease::Linear)
        return ratio;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::In);
    return shaped(kCurves[index / kForms], static_cast<Form>(index % kForms), ratio);
}

} // namespace q3
