/*
 * Computes new poses from old ones: a mix of two for the frames between them, and the mirror image
 * that faces the other way.
 */
#include "art/gnome/Pose.h"

#include <cmath>
#include <initializer_list>

namespace q3::art {

Pose blend(const Pose& from, const Pose& to, double t) {
    // Rounding makes the way there and the way back pass through equal poses, which then share a picture.
    const auto mix = [t](double a, double b) { return std::round((a + (b - a) * t) * 61) / 61; };
    Pose pose;
    // A member missing from these lists would keep its default in every blend. The rounding
    // applies at t = 1 too: 0.3 becomes 18/61, about 0.295.
    for (const auto number : {&Pose::yaw, &Pose::lean, &Pose::gaze, &Pose::headTurn, &Pose::sprig,
                              &Pose::eyes, &Pose::mouth, &Pose::glee, &Pose::flute, &Pose::shine}) {
        pose.*number = mix(from.*number, to.*number);
    }
    for (const auto place :
         {&Pose::hips, &Pose::leftHand, &Pose::rightHand, &Pose::leftFoot, &Pose::rightFoot}) {
        for (const auto axis : {&Place::ahead, &Place::up, &Place::aside}) {
            pose.*place.*axis = mix(from.*place.*axis, to.*place.*axis);
        }
    }
    return pose;
}

Pose turnedAbout(Pose pose) {
    const auto across = [](Place place) { return Place{place.ahead, place.up, -place.aside}; };
    // The hands and feet trade places, so the old values must outlive the first assignments.
    const Pose before = pose;
    // A yaw of 60 becomes 120: the cosine changes sign and the sine stays, which mirrors the
    // figure left to right.
    pose.yaw = 180 - before.yaw;
    pose.headTurn = -before.headTurn;
    pose.sprig = -before.sprig;
    pose.hips = across(before.hips);
    pose.leftHand = across(before.rightHand);
    pose.rightHand = across(before.leftHand);
    pose.leftFoot = across(before.rightFoot);
    pose.rightFoot = across(before.leftFoot);
    return pose;
}

} // namespace q3::art
