#include "art/gnome/Pose.h"

#include <initializer_list>

namespace q3::art {

Pose blend(const Pose& from, const Pose& to, double t) {
    // What both poses share stays exact, so that equal frames can be told to be equal.
    const auto mix = [&](auto part) {
        return from.*part == to.*part ? to.*part : from.*part * (1 - t) + to.*part * t;
    };
    Pose pose;
    for (const auto number : {&Pose::yaw, &Pose::lean, &Pose::gaze, &Pose::headTurn, &Pose::sprig,
                              &Pose::eyes, &Pose::mouth, &Pose::flute, &Pose::shine}) {
        pose.*number = mix(number);
    }
    for (const auto place :
         {&Pose::hips, &Pose::leftHand, &Pose::rightHand, &Pose::leftFoot, &Pose::rightFoot}) {
        pose.*place = mix(place);
    }
    return pose;
}

} // namespace q3::art
