/*
 * Draws people and other figures, several of them in more than one form. Five shapes share figure,
 * which paints legs, coat, arms and head according to the form number and calls back a dress
 * function for hats, hair, beards or horns. What belongs behind a person, such as the spear or the
 * tail, is painted before that call. The gnome passes its form on as a pose, and the other shapes
 * paint themselves directly.
 */
#include "art/shapes/Sketch.h"

#include "art/gnome/Figure.h"
#include "art/gnome/Poses.h"

namespace q3::art {
namespace {

// The order matters: figure treats Sitting and whatever follows it as seated, so a new upright
// stance belongs before Sitting. kStances must stay last, because its value, 4, is the number of
// forms the table gives each person.
enum Stance { Standing, Waving, Sitting, Dozing, kStances };

/// The body that all people share. `dress` adds what sets one apart, around a head at the origin.
void figure(Sketch& s, Colour coat, Colour skin, const std::function<void()>& dress) {
    const bool seated = s.form >= Sitting;
    s.stroke(coat.darker(0.5), 11,
             seated ? "M50 170 22 160 14 174 6 174" : "M40 130 39 174 30 174 M60 130 61 174 53 174");
    // Lowers the upper body but not the legs, which have a path of their own for each case. The
    // hem of the coat reaches 146 at its lowest, and 146 + 34 = 180 is exactly the height of the
    // box.
    s.at(0, seated ? 34 : 0, 1, 0, [&] {
        s.stroke(coat.darker(), 11, s.form == Waving ? "M38 80 Q16 76 11 52" : "M38 80 Q20 94 20 114");
        s.dots(skin, {s.form == Waving ? 10.0 : 20.0, s.form == Waving ? 46.0 : 119.0, 6.5});
        s.fill(coat, "M34 70 Q50 62 66 70 Q80 106 78 142 Q50 150 22 142 Q20 106 34 70");
        s.stroke(coat.darker(0.3), 5, "M25 116 Q50 122 75 116");
        s.lift();
        s.stroke(coat.lighter(0.14), 11, "M64 80 Q78 96 72 114");
        s.disc(skin, 70, 120, 6.5);
        s.at(48, 48, 1, s.form == Dozing ? -14 : 0, [&] {
            s.disc(skin, 0, 0, 22);
            // Runs after the bare head and before the nose and eyes, so that hats and hair cover
            // the skull while the face stays on top. What it paints uses the head's coordinates
            // and tilts along with a dozing head.
            dress();
            s.oval(skin.mixed(kRed, 0.25), -17, 4, 8, 6);
            if (s.form == Dozing) {
                s.stroke(kInk, 1.8, "M-16 -4 Q-13 -1 -10 -4 M-2 -4 Q2 0 6 -4");
            } else {
                s.dots(kInk, {-12, -4, 2.5, 2, -4, 2.5});
            }
        });
    });
}

void smile(Sketch& s) {
    s.stroke(kInk, 1.6, "M-9 13 Q-3 16 3 11");
}

void person(Sketch& s) {
    figure(s, s.main(kBlue), kSkin, [&] {
        smile(s);
        s.fill(s.trim(kBrown), "M-20 -14 Q-18 -40 2 -38 Q22 -38 22 -12");
        s.oval(s.trim(kBrown).darker(), 0, -14, 34, 5, 3);
    });
}

void elder(Sketch& s) {
    figure(s, s.main(kGreen.darker()), kSkin, [&] {
        s.fill(s.trim(kCream), "M-21 6 Q0 12 21 0 Q22 36 -8 52 Q-24 30 -21 6");
        s.dots(s.trim(kCream), {19, -8, 9, 12, -19, 7, -19, -15, 5});
        // The rims share their centres with the open eyes in figure, x -12 and 2 at y -4, so a
        // change to one needs the same change to the other.
        s.ring(kBrown, -12, -4, 7, 7, 1.6);
        s.ring(kBrown, 2, -4, 7, 7, 1.6);
    });
}

void hunter(Sketch& s) {
    s.stroke(s.world.wood, 4, "M88 178 90 26");
    s.leaf(kGrey, {90, 32}, {90, 2}, 13);
    figure(s, s.main(kOrange.darker()), kSkin.darker(0.12), [&] {
        smile(s);
        s.fill(s.trim(kInk), "M-22 -8 -24 -24 -14 -22 -8 -34 2 -25 14 -32 16 -20 28 -16 24 10 12 -10");
    });
}

void monk(Sketch& s) {
    const Colour robe = s.main(s.world.accent);
    figure(s, robe, kSkin, [&] {
        smile(s);
        s.fill(s.trim(robe.darker(0.12)),
               "M-24 -6 C-24 -36 14 -34 30 -40 Q24 -20 28 0 Q28 26 6 26 Q22 0 8 -12 Q-10 -20 -24 -6");
    });
}

void devil(Sketch& s) {
    s.stroke(kRed.darker(), 4, "M70 140 Q100 150 92 112");
    s.fill(kRed.darker(), "M84 116 90 98 100 114");
    figure(s, s.main(kInk.lighter(0.2)), kRed, [&] {
        smile(s);
        s.fill(s.trim(kCream),
               "M-18 -12 Q-28 -28 -18 -42 Q-16 -26 -6 -21 M6 -21 Q16 -26 18 -42 Q28 -28 18 -12");
    });
}

/// Switched on or off.
void robot(Sketch& s) {
    const Colour metal = s.main(s.world.metal);
    const Colour light = s.form == 0 ? s.trim(kYellow) : kGrey.darker(0.4);
    s.stroke(metal.darker(0.35), 9,
             "M46 130 44 170 M74 130 76 170 M30 82 10 100 12 122 M90 82 110 100 108 122 M60 60 60 74");
    s.stroke(metal.darker(0.1), 12, "M32 174 48 174 M70 174 86 174 M12 124 12 126 M108 124 108 126");
    s.stroke(metal.darker(0.35), 3, "M60 24 60 8");
    s.box(metal, 26, 70, 68, 66, 12);
    s.box(metal.darker(0.3), 38, 84, 44, 26, 5);
    s.lift();
    s.box(metal.lighter(0.2), 30, 20, 60, 44, 12);
    s.box(kInk, 35, 29, 44, 19, 9);
    // The lights are centred on what they sit on: 29 + 19 / 2 = 38.5 for the visor and 84 + 26 / 2
    // = 97 for the chest plate. The one at 60, 6 caps the aerial.
    s.dots(light, {46, 38.5, 5.5, 67, 38.5, 5.5, 60, 6, 6, 49, 97, 4, 60, 97, 4, 71, 97, 4});
    s.stroke(metal.darker(0.4), 2.5, "M46 56 68 56");
}

void spirit(Sketch& s) {
    const Colour colour = s.main(s.world.glow);
    s.glow(colour.faded(0.55), 60, 66, 66);
    s.fill(colour.faded(0.85), "M26 50 C24 0 92 0 92 50 Q108 52 116 40 Q112 68 90 74 C86 110 56 112 84 150 "
                               "C30 134 32 100 28 76 Q8 70 4 46 Q14 56 26 50");
    s.oval(colour.lighter(0.7).faded(0.8), 57, 46, 24, 25);
    s.oval(kInk.faded(0.85), 46, 43, 3.6, 6);
    s.oval(kInk.faded(0.85), 65, 43, 3.6, 6);
    s.oval(kInk.faded(0.7), 55, 59, 4, 5);
}

/// Jaws shut or open.
void dragonHead(Sketch& s) {
    const Colour skin = s.main(kGreen.darker(0.1));
    s.fill(s.trim(kOrange), "M118 30 146 30 136 48 158 56 142 70 160 86 140 96 120 90");
    s.leaf(kCream, {100, 36}, {134, 0}, 15);
    s.limb(skin.darker(0.12), {108, 64}, 30, {122, 98}, 22);
    // The jaw is drawn from its hinge at 0, 0, so the open form can turn it without moving the
    // joint. Its teeth come first and the jaw hides their roots.
    s.at(92, 78, 1, s.form == 1 ? -22 : 0, [&] {
        s.fill(kCream, "M-68 -2 -63 -14 -58 -2 M-48 -2 -43 -14 -38 -2");
        s.limb(skin.lighter(0.3), {0, 2}, 14, {-68, 4}, 8);
    });
    s.lift();
    s.fill(kCream, "M14 72 20 86 26 72 M36 72 42 86 48 72");
    s.fill(skin, "M2 62 Q0 40 22 42 Q48 48 62 36 C84 6 132 26 124 64 Q118 82 90 78 L14 76 Q2 74 2 62");
    s.disc(skin.darker(0.5), 17, 53, 3.5);
    s.eye(82, 44, 10);
}

void eye(Sketch& s) {
    s.eye(20, 20, 20);
}

void gnome(Sketch& s) {
    s.at(50, 118, 1, 0, [&] { drawGnome(s, portraitPose(s.form)); });
}

// The fourth value is the number of forms. The robot and the dragon head only tell two apart, and
// the rows without the value belong to functions that never read the form.
constexpr Shape kShapes[] = {
    {"gnome", gnome, {100, 120}, kPortraitPoses},
    {"person", person, {100, 180}, kStances},
    {"elder", elder, {100, 180}, kStances},
    {"hunter", hunter, {100, 180}, kStances},
    {"monk", monk, {100, 180}, kStances},
    {"devil", devil, {100, 180}, kStances},
    {"robot", robot, {120, 180}, 2},
    {"spirit", spirit, {120, 150}},
    {"dragon-head", dragonHead, {160, 120}, 2},
    {"eye", eye, {40, 40}},
};

} // namespace

std::span<const Shape> folkShapes() {
    return kShapes;
}

} // namespace q3::art
