/*
 * Draws the gnome from a pose, as flat shapes placed by a small three-dimensional skeleton. `Body`
 * derives chest and head from hips and lean, bends the limbs with `joint`, and projects places to
 * the screen according to the yaw. Depth comes from the order of drawing alone, so the order of
 * calls in both `draw` methods matters. `Head` does the same for features on a ball, adding the
 * turn of the head to the body's yaw. A yaw of 0 looks left, 90 faces the viewer, 180 looks right
 * and -90 looks away.
 */
#include "art/gnome/Figure.h"

#include "art/Outline.h"

#include <algorithm>
#include <cmath>

namespace q3::art {
namespace {

constexpr Colour kCoat = Colour::hex(0xdc4a38);
constexpr Colour kScarf = Colour::hex(0xf8cb48);
constexpr Colour kTrousers = Colour::hex(0x27788a);
constexpr Colour kBoots = Colour::hex(0x54352c);
constexpr Colour kCap = Colour::hex(0xa96a35);
constexpr Colour kHair = Colour::hex(0xf08a34);
constexpr Colour kFace = Colour::hex(0xfbd5ae);
constexpr Colour kSprig = Colour::hex(0x8fce52);

constexpr double kSpine = 24;
constexpr double kNeck = 19;
constexpr double kHeadRadius = 17.5;
constexpr double kLeg = 23;
constexpr double kArm = 22;

/// Where a limb of the given length bends, bulging towards `out`.
Place joint(Place from, Place to, double length, Place out) {
    const Place span = to + from * -1;
    // Both halves of the limb are equal, so the bend lies over the middle of the span. A length of
    // 20 over a span of 12 leaves 400 - 144 = 256, whose root halved puts the joint 8 out.
    const double slack =
        length * length - (span.ahead * span.ahead + span.up * span.up + span.aside * span.aside);
    // A target beyond reach gives a negative slack, taken as 0: the limb is then straight and
    // drawn longer than its length. `out` is not normalised, so its own length scales the bulge.
    return (from + to) * 0.5 + out * (std::sqrt(std::max(slack, 0.0)) / 2);
}

/// The head under its acorn cap, around the pen's origin. Its features lie on a ball, so it can turn.
class Head {
public:
    Head(Pen& pen, const Pose& pose) : mPen(pen), mPose(pose), mYaw(degrees(pose.yaw + pose.headTurn)) {}

    void draw() {
        // The nose sticks out past the head's edge, so it is drawn outside the clipped part:
        // before the face when it points away, after it otherwise.
        if (facing(0) < 0) {
            nose();
        }
        mPen.oval(kFace, 0, 0, kHeadRadius, kHeadRadius - 1);
        mPen.within(0, 0, kHeadRadius + 0.3, kHeadRadius - 0.7, [&] {
            hair();
            for (const double side : {-1.0, 1.0}) {
                cheekAndEye(side);
            }
            mouth();
        });
        for (const double side : {-92.0, 92.0}) {
            // From the front both sides sit at sin(182°), about -0.03, so a limit of 0 would hide
            // them both. In profile the far one is near -1 and is left out.
            if (facing(side) > -0.25) {
                mPen.oval(kFace.mixed(kCoat, 0.14), across(side, kHeadRadius), 2, 3.4, 4.4);
            }
        }
        if (facing(0) >= 0) {
            nose();
        }
        mPen.lift();
        cap();
    }

private:
    /// For a feature so many degrees round from the nose: its x, and how squarely it faces the viewer.
    [[nodiscard]] double across(double angle, double radius) const {
        // At yaw 0 the nose lands on the left edge, at 90 in the middle and at 180 on the right
        // edge.
        return -std::cos(mYaw + degrees(angle)) * radius;
    }
    // 1 points straight at the viewer, 0 lies on the rim and negative values are behind the head.
    [[nodiscard]] double facing(double angle) const { return std::sin(mYaw + degrees(angle)); }
    /// Seen from the front, looking up moves the features and not the whole head.
    [[nodiscard]] double raised() const { return -mPose.gaze * 0.09 * std::abs(facing(0)); }

    [[nodiscard]] bool laughs() const { return mPose.glee > 0.5; }

    void hair() {
        // Thirteen tufts round the back of the head. Facing the viewer, the outermost are at
        // sin(198°), about -0.31, so none is drawn; seen from behind, all are.
        for (int angle = 108; angle <= 252; angle += 12) {
            if (facing(angle) > -0.1) {
                mPen.oval(kHair, across(angle, kHeadRadius), -2, 4.5, 13);
            }
        }
    }

    void cheekAndEye(double side) {
        // The shift puts the visible eye 37 degrees from the nose in either profile, further back
        // than the 27 it has from the front, where the cosine is 0.
        const double round = side * 27 + 10 * std::cos(mYaw);
        if (facing(round) < 0.05) {
            return;
        }
        const double x = across(round, kHeadRadius - 2.5);
        const double y = raised() - 1;
        mPen.oval(kCoat.faded(0.28), across(round + side * 18, kHeadRadius - 2), y + 7.5, 3.6, 2.6);
        // Nearly shut eyes become a curved line, arched upwards when he laughs, because the oval
        // below would shrink to a sliver.
        if (mPose.eyes < 0.4) {
            mPen.at(x, y, 1, 0, [&] {
                mPen.stroke(kInk, 1.4, laughs() ? "M-2.8 1 Q0 -4 2.8 1" : "M-2.6 0 Q0 2.6 2.6 0");
            });
        } else {
            mPen.oval(kInk, x, y, 2.2, 3.2 * mPose.eyes);
            mPen.disc(kWhite, x - 0.6, y - 1.1, 0.85);
        }
    }

    void mouth() {
        if (facing(14) < 0) {
            return;
        }
        mPen.at(across(10 * std::cos(mYaw), kHeadRadius - 5), 10.5 + raised(), 1, 0, [&] {
            // A laugh wins over `mouth`; without one, an opening up to 0.15 still shows as the
            // closed smile.
            if (laughs()) {
                mPen.fill(kCoat.darker(0.55), "M-5.5 -1.5 5.5 -1.5 C5 6 -5 6 -5.5 -1.5");
            } else if (mPose.mouth > 0.15) {
                mPen.oval(kCoat.darker(0.55), 0, 0.8, 3.6, 3.8 * mPose.mouth);
            } else {
                mPen.stroke(kCoat.darker(0.5), 1.3, "M-4 -0.5 Q0 3 4 -0.5");
            }
        });
    }

    void nose() {
        const double x = across(0, kHeadRadius + 1);
        mPen.oval(kFace.mixed(kCoat, 0.36), x, 4 + raised(), 5.6, 4.6);
        mPen.disc(kWhite.faded(0.5), x - 1.4, 2.5 + raised(), 1.4);
    }

    void cap() {
        // The cosine makes the cap tilt opposite ways in the two profiles and not at all from the
        // front. Stalk and sprig come first, so that the cap covers their roots.
        mPen.at(std::cos(mYaw) * 1.5, -8.5 + raised() * 0.6, 1, std::cos(mYaw) * 9, [&] {
            mPen.stroke(kCap.darker(0.3), 3.6, "M0 -16 Q0 -21 2 -23");
            mPen.at(1, -21, 1, mPose.sprig + 42 * std::cos(mYaw), [&] {
                mPen.leaf(kSprig, {0, 0}, {0, -17}, 10);
                mPen.stroke(kSprig.darker(0.25), 0.9, "M0 0 0 -11");
            });
            mPen.fill(kCap, "M-21 -1 C-21 -24 21 -24 21 -1");
            mPen.stroke(kCap.lighter(0.3), 1.2,
                        "M-16 -8 Q-12 -3 -8 -8 Q-4 -3 0 -8 Q4 -3 8 -8 Q12 -3 16 -8 M-11 -13 Q-7 -9 -4 -14 Q0 "
                        "-9 4 -14 Q7 -9 11 -13");
            mPen.box(kCap.darker(0.22), -22.5, -3.5, 45, 5.5, 3);
        });
    }

    Pen& mPen;
    const Pose& mPose;
    double mYaw;
};

// Places are measured ahead of the gnome, up, and aside towards his left. Feet are given from the
// ground point, but hands from the chest, so leaning or moving the hips carries the hands along
// and leaves the feet standing.
class Body {
public:
    Body(Pen& pen, const Pose& pose)
        : mPen(pen), mPose(pose), mCos(std::cos(degrees(pose.yaw))), mSin(std::sin(degrees(pose.yaw))),
          mChest(pose.hips + leaning(pose.lean) * kSpine), mHead(mChest + leaning(pose.lean * 0.6) * kNeck) {}

    void draw() {
        // Side 1 is his left, which is nearer to the viewer while he looks left.
        const double near = mCos >= 0 ? 1 : -1;
        // From the front both arms are before the body, from the back both are behind it.
        const bool farArmHidden = mSin < 0.8;
        const bool nearArmHidden = mSin < -0.8;
        if (farArmHidden) {
            arm(-near, 0.18 * std::abs(mCos));
        }
        if (nearArmHidden) {
            arm(near, 0);
        }
        leg(-near, 0.2 * std::abs(mCos));
        leg(near, 0);
        coat();
        mPen.lift();
        const Point head = onScreen(mHead);
        // In profile the gaze tips the whole head, with the sign following the side he looks to.
        // From the front the cosine is 0, and `Head::raised` shifts the features instead.
        mPen.at(head.x, head.y, 1, (mPose.gaze - mPose.lean * 0.5) * mCos, [&] { Head(mPen, mPose).draw(); });
        flute();
        mPen.lift();
        if (!farArmHidden) {
            arm(-near, 0);
        }
        if (!nearArmHidden) {
            arm(near, 0);
        }
    }

private:
    static Place leaning(double angle) { return {std::sin(degrees(angle)), std::cos(degrees(angle)), 0}; }

    /// What is nearer lies a little lower.
    [[nodiscard]] Point onScreen(Place place) const {
        // With yaw 0 ahead becomes -x; with yaw 90 aside becomes x. A place 10 nearer is drawn 1.2
        // lower. Height is subtracted because y grows downwards.
        const double nearness = place.ahead * mSin + place.aside * mCos;
        return {place.aside * mSin - place.ahead * mCos, nearness * 0.12 - place.up};
    }

    void leg(double side, double shade) {
        const Place hip = mPose.hips + Place{0, 0, side * 6};
        const Place ankle = (side > 0 ? mPose.leftFoot : mPose.rightFoot) + Place{0, 5, 0};
        // Knees bulge forwards; once the ankle trails the hip by more than 12 they also drop, as
        // in a stride or a kneel.
        const Place knee = joint(hip, ankle, kLeg - 3, {0.9, ankle.ahead < hip.ahead - 12 ? -0.8 : 0.2, 0});
        mPen.stroke(kTrousers.darker(shade), 8, Contour{onScreen(hip), onScreen(knee), onScreen(ankle)});
        mPen.limb(kBoots.darker(shade), onScreen(ankle), 5, onScreen(ankle + Place{7, -0.8, 0}), 4.4);
    }

    void arm(double side, double shade) {
        const Place shoulder = mChest + Place{0, -3, side * 10};
        const Place hand = mChest + (side > 0 ? mPose.leftHand : mPose.rightHand);
        const Place elbow = joint(shoulder, hand, kArm, {-0.5, -0.5, side * 0.6});
        const Contour course{onScreen(shoulder), onScreen(elbow), onScreen(hand)};
        mPen.stroke(kCoat.darker(0.13 + shade), 7.5, course);
        mPen.disc(kFace.darker(shade), course.back().x, course.back().y, 4.4);
    }

    void coat() {
        const Point hips = onScreen(mPose.hips);
        const Point spine = onScreen(mChest) - hips;
        // `up` is divided by the fixed spine length, so a spine leaning towards the viewer
        // shortens the coat, while `right` has length 1 and keeps its width. Upright in profile
        // the spine is (0, -24), which gives up (0, -1) and right (1, 0).
        const Point up = spine * (1 / kSpine);
        const Point right = Point{-spine.y, spine.x} * (1 / spine.length());
        mPen.transformed({right.x, right.y, -up.x, -up.y, hips.x, hips.y}, [&] {
            mPen.fill(kCoat, "M-10 -26 10 -26 Q17 -14 18 3 Q0 9 -18 3 Q-17 -14 -10 -26");
            mPen.stroke(kCoat.darker(0.25), 2, "M-17 2.5 Q0 8 17 2.5");
            if (mSin > 0) {
                mPen.dots(kScarf, {-12 * mCos, -12, 1.9, -14 * mCos, -4, 1.9});
            }
            mPen.at(9 * mCos, -23, 1, -mPose.sprig - 28 * mCos,
                    [&] { mPen.box(kScarf.darker(0.12), -3.5, 0, 7, 17, 2); });
            mPen.box(kScarf, -13.5, -28, 27, 9, 4.5);
        });
    }

    /// It slides out from between his hands towards his lips.
    void flute() {
        if (mPose.flute <= 0) {
            return;
        }
        const Point upper = onScreen(mChest + mPose.leftHand);
        const Point lower = onScreen(mChest + mPose.rightHand);
        // The direction has the length `flute`, so 0.5 draws the flute half as long. The floor of
        // 1 avoids dividing by zero when the hands meet on the screen.
        const Point along = (lower - upper) * (mPose.flute / std::max((lower - upper).length(), 1.0));
        const Point bell = upper + along * 27;
        if (mPose.shine > 0) {
            const Point middle = upper + along * 12;
            mPen.glow(kScarf.lighter(0.5).faded(0.9 * mPose.shine), middle.x, middle.y, 32 * mPose.flute);
        }
        const Colour wood = kScarf.mixed(kCap, 0.4).lighter(0.75 * mPose.shine);
        mPen.limb(wood, upper - along * 13, 1.8, bell, 2.8);
        mPen.disc(wood.darker(0.12), bell.x, bell.y, 4.2);
        // The lower hand is drawn over the wood, so that it seems to hold it.
        mPen.disc(kFace, lower.x, lower.y, 4.2);
    }

    Pen& mPen;
    const Pose& mPose;
    double mCos;
    double mSin;
    // Must stay declared before `mHead`, whose initialiser reads it: members are initialised in
    // the order of declaration.
    Place mChest;
    Place mHead;
};

} // namespace

void drawGnome(Pen& pen, const Pose& pose) {
    Body(pen, pose).draw();
}

} // namespace q3::art
