/*
 * Draws small animals as layers of flat shapes. Each function asks the sketch for a main colour,
 * offering one of its own, then paints in fixed coordinates, starting with the parts at the back
 * because later calls cover earlier ones. The table near the end ties a name and a box size to
 * each function, and critterShapes hands that table out.
 */
#include "art/shapes/Sketch.h"

#include <cmath>

namespace q3::art {
namespace {

void fish(Sketch& s) {
    const Colour colour = s.main(kOrange);
    s.fill(colour.darker(0.15), "M70 30 100 8 Q92 30 100 52 M30 12 Q48 -8 62 16");
    s.fill(colour, "M0 32 C14 0 56 2 80 30 C56 60 14 60 0 32");
    s.stroke(colour.lighter(0.4), 2, "M28 16 Q36 31 28 46");
    s.leaf(colour.darker(0.15), {38, 33}, {56, 42}, 11);
    s.eye(17, 27, 5);
}

void wasp(Sketch& s) {
    const Colour colour = s.main(kYellow);
    s.oval(kWhite.faded(0.75), 36, 15, 8, 15, -10);
    s.oval(kWhite.faded(0.75), 50, 16, 8, 17, 35);
    s.stroke(kInk, 1.8, "M12 28 Q8 16 2 16 M28 44 24 56 M34 44 36 57 M70 44 79 49");
    s.oval(colour, 54, 41, 19, 13);
    // The stripes run from y 26 to 56, but the body spans only 41 - 13 = 28 to 41 + 13 = 54.
    // Repeating the body's oval here cuts off the excess, so the two ovals must change together.
    s.within(54, 41, 19, 13, [&] { s.stroke(kInk, 4.5, "M48 26 46 56 M58 26 56 56 M68 26 66 56"); });
    s.disc(kInk, 31, 38, 9);
    s.disc(colour, 15, 37, 11);
    s.eye(12, 35, 4.5);
}

void beetle(Sketch& s) {
    const Colour colour = s.main(kTeal);
    s.stroke(
        kInk, 3,
        "M38 52 28 68 22 68 M58 52 58 68 52 68 M78 52 88 68 94 68 M14 34 Q12 16 2 14 M20 32 Q24 16 16 8");
    s.disc(kInk.lighter(0.15), 19, 44, 14);
    s.fill(colour, "M26 56 C22 -6 102 -6 100 56");
    s.dots(s.trim(colour.darker(0.35)), {48, 40, 6, 66, 24, 5, 80, 43, 6});
    s.oval(colour.lighter(0.5), 46, 22, 9, 3, -40);
    s.eye(14, 42, 4.5);
}

void termite(Sketch& s) {
    const Colour colour = s.main(kCream.mixed(kOrange, 0.3));
    s.stroke(colour.darker(0.45), 2.5,
             "M40 36 28 46 26 58 M46 36 48 58 M52 36 66 48 70 58 M16 16 Q12 2 2 4 M22 14 Q26 2 18 1");
    s.oval(colour, 78, 32, 22, 14, 12);
    s.stroke(colour.darker(), 2, "M72 20 68 42 M84 22 80 44");
    s.oval(colour.darker(0.1), 46, 32, 14, 9);
    s.disc(s.trim(kOrange), 20, 27, 15);
    s.eye(15, 24, 5);
}

void butterfly(Sketch& s) {
    // Multiplying offsets and angles by -1 and 1 mirrors the wings about x = 40, the middle of the
    // 80 wide box: the upper pair lands at 20 and 60.
    for (const double side : {-1.0, 1.0}) {
        s.oval(s.trim(kYellow), 40 + side * 16, 48, 16, 11, side * 45);
        s.oval(s.main(s.world.bloom), 40 + side * 20, 22, 22, 15, side * -40);
        s.disc(kCream, 40 + side * 24, 19, 5);
    }
    s.stroke(kInk, 6, "M40 22 40 50");
    s.stroke(kInk, 1.5, "M34 6 40 22 46 6");
}

void spider(Sketch& s) {
    // Each right leg mirrors a left one at 90 - x, so 2 becomes 88. The compiler joins the two
    // pieces of string, and the space after 82 keeps it apart from the 52 that completes the
    // point.
    s.stroke(kInk, 3,
             "M40 32 Q14 0 2 30 M40 36 Q12 20 8 52 M40 40 Q22 36 22 62 M50 32 Q76 0 88 30 M50 36 Q78 20 82 "
             "52 M50 40 Q68 36 68 62");
    s.disc(s.main(kInk.lighter(0.15)), 45, 32, 19);
    s.eye(38, 34, 5);
    s.eye(52, 34, 5);
}

void worm(Sketch& s) {
    const Colour colour = s.main(kPink);
    // Counting down paints the tail first, so each segment overlaps the one behind it and the head
    // comes last. From 9 to 1 the radius grows from 7.75 to 9.75, and odd segments are darker by
    // 0.12.
    for (int i = 9; i > 0; --i) {
        s.disc(colour.darker(i % 2 * 0.12), 12 + i * 11, 31 + 9 * std::sin(i * 0.9), 10 - i * 0.25);
    }
    s.disc(colour, 14, 22, 14);
    s.eye(10, 18, 4.5);
}

void snail(Sketch& s) {
    const Colour shell = s.main(kOrange);
    s.stroke(s.trim(kCream), 3, "M14 34 6 12 M18 34 22 12");
    s.fill(s.trim(kCream), "M6 38 Q14 22 26 36 L34 54 100 70 22 70 Q6 66 6 38");
    s.dots(kInk, {6, 11, 3, 22, 11, 3});
    s.lift();
    s.disc(shell, 58, 36, 28);
    s.stroke(shell.darker(0.3), 3, "M58 36 C66 30 70 46 58 48 C40 48 42 20 60 20 C80 20 84 48 70 58");
}

void crab(Sketch& s) {
    const Colour colour = s.main(kRed);
    for (const double side : {-1.0, 1.0}) {
        // Here side scales x and 55 shifts it, so a leg starting at x 24 lands at 79 on one side
        // and 31 on the other. The body painted afterwards covers the inner ends of the legs.
        s.transformed({side, 0, 0, 1, 55, 0}, [&] {
            s.stroke(colour.darker(), 4,
                     "M24 48 Q46 46 50 66 M20 54 Q36 54 38 68 M24 40 Q42 38 43 24 M9 30 10 18");
            s.fill(colour, "M43 28 Q24 18 38 0 L43 14 50 1 Q62 20 43 28");
        });
    }
    s.oval(colour, 55, 45, 31, 19);
    s.eye(45, 17, 6);
    s.eye(65, 17, 6);
    s.stroke(kInk, 2, "M47 46 Q55 53 63 46");
}

void turtle(Sketch& s) {
    const Colour skin = s.trim(kGreen.lighter(0.3));
    const Colour shell = s.main(s.world.wood);
    s.stroke(skin, 18, "M60 70 56 91 M124 70 128 91 M50 66 Q28 66 22 46");
    s.oval(skin, 19, 42, 19, 14);
    s.eye(14, 38, 5);
    s.lift();
    s.fill(shell, "M38 72 C38 -24 156 -24 156 72");
    s.dots(shell.lighter(0.3), {66, 50, 12, 97, 52, 13, 128, 50, 12, 81, 23, 11, 113, 23, 11});
    s.box(shell.darker(), 34, 68, 126, 11, 5);
}

void newt(Sketch& s) {
    const Colour skin = s.main(kInk.lighter(0.2));
    s.stroke(skin.darker(), 6, "M46 34 40 52 30 54 M92 34 100 50 90 54");
    s.fill(skin,
           "M0 24 Q4 6 30 12 C60 22 80 10 110 22 Q140 34 160 4 Q154 50 106 42 C70 44 50 42 30 36 Q2 38 0 24");
    s.dots(s.trim(kOrange), {42, 25, 4, 62, 29, 5, 82, 24, 4, 102, 31, 4, 126, 33, 3});
    s.eye(16, 16, 6);
}

void frog(Sketch& s) {
    const Colour skin = s.main(kGreen);
    s.stroke(skin.darker(), 9, "M26 54 8 42 12 64 4 65 M54 54 72 42 68 64 76 65");
    s.oval(skin, 40, 42, 28, 26);
    s.oval(skin.lighter(0.5), 40, 54, 17, 13);
    s.dots(skin, {26, 14, 12, 54, 14, 12});
    s.eye(26, 13, 7);
    s.eye(54, 13, 7);
    s.stroke(kInk, 2, "M24 32 Q40 42 56 32");
}

constexpr Shape kShapes[] = {
    {"fish", fish, {100, 60}},       {"wasp", wasp, {80, 58}},           {"beetle", beetle, {100, 70}},
    {"termite", termite, {100, 60}}, {"butterfly", butterfly, {80, 64}}, {"spider", spider, {90, 64}},
    {"worm", worm, {120, 50}},       {"snail", snail, {100, 70}},        {"crab", crab, {110, 70}},
    {"turtle", turtle, {160, 100}},  {"newt", newt, {160, 58}},          {"frog", frog, {80, 70}},
};

} // namespace

// The table has static storage, so the span stays valid after the return; a table local to this
// function would not outlive the call.
std::span<const Shape> critterShapes() {
    return kShapes;
}

} // namespace q3::art
