#pragma once

#include <compare>
#include <type_traits>

namespace q3::art {

/// A place in the gnome's own space: from the ground between his feet, forwards, up, and out to his left.
struct Place {
    double ahead = 0;
    double up = 0;
    double aside = 0;

    friend constexpr Place operator+(Place a, Place b) {
        return {a.ahead + b.ahead, a.up + b.up, a.aside + b.aside};
    }
    friend constexpr Place operator*(Place a, double k) { return {a.ahead * k, a.up * k, a.aside * k}; }
    friend constexpr auto operator<=>(const Place&, const Place&) = default;
};

/// Yaws, in degrees: he turns from facing left, past the viewer, to facing right.
inline constexpr double kProfile = 12;
inline constexpr double kAtEase = 32;
inline constexpr double kToViewer = 90;
inline constexpr double kAway = -90;

/// How the gnome holds himself; as it stands here, at ease. Angles are in degrees.
struct Pose {
    double yaw = kAtEase;
    Place hips{0, 24, 0};
    /// Forwards, from the hips.
    double lean = 0;
    /// Of the head: up, and round towards the viewer.
    double gaze = 0;
    double headTurn = 0;
    /// Of the leaf on his cap: clockwise.
    double sprig = 0;
    /// The hands are measured from the chest, the feet from the ground. The left side is the near one.
    Place leftHand{0, -21, 17};
    Place rightHand{3, -21, -17};
    Place leftFoot{0, 0, 7};
    Place rightFoot{1, 0, -7};
    /// From 0 (shut) to 1.
    double eyes = 1;
    double mouth = 0;
    /// Above a half, shut eyes and an open mouth laugh.
    double glee = 0;
    /// The share of the flute that is out of his coat, and how brightly it shines.
    double flute = 0;
    double shine = 0;

    template <class Value>
    [[nodiscard]] constexpr Pose with(Value Pose::*part, std::type_identity_t<Value> value) const {
        Pose changed = *this;
        changed.*part = value;
        return changed;
    }

    friend constexpr auto operator<=>(const Pose&, const Pose&) = default;
};

/// The pose that lies the share `t` of the way from one to the other.
Pose blend(const Pose& from, const Pose& to, double t);

/// The pose that looks like this one's mirror image. A turn ends in it, and the game then mirrors the sprite.
Pose turnedAbout(Pose pose);

} // namespace q3::art
