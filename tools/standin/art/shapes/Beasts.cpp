/*
 * Draws the animals, seen from the side and facing left except for the owl, the monkey and the
 * bat, and lists them in a table for beastShapes. Each is painted from back to front in fixed
 * units with y running down: far limbs in a darker coat, then the body, then head and near parts.
 * Roots of legs, horns, ears and beaks often lie under a part that is painted later, so reordering
 * the calls would bare them. The hoofed and the stout animals share a body and add their own
 * features before or after it.
 */
#include "art/shapes/Sketch.h"

namespace q3::art {
namespace {

// The curve sags by 2 at its middle, which reads as a lowered lid, and is 8 wide around the given
// point.
void closedEye(Sketch& s, double x, double y) {
    s.at(x, y, 1, 0, [&] { s.stroke(kInk, 1.8, "M-4 0 Q0 4 4 0"); });
}

/// Standing or asleep.
void dog(Sketch& s) {
    const Colour coat = s.main(kOrange.lighter(0.25));
    const Colour patches = s.trim(kBrown);
    const bool asleep = s.form == 1;
    s.stroke(coat.darker(0.15), 11, asleep ? "M60 94 30 95" : "M62 64 64 94 M102 64 100 94");
    // Asleep, the body sinks by 26 and the head by 46, while the legs are drawn outside these
    // blocks because they stay on the ground and need paths of their own.
    s.at(0, asleep ? 26 : 0, 1, 0, [&] {
        s.stroke(patches, 7, asleep ? "M116 62 Q130 72 137 66" : "M114 48 Q136 40 132 16");
        s.oval(coat, 82, 56, 42, 19);
        s.oval(patches, 92, 47, 15, 9);
    });
    s.stroke(coat, 11, asleep ? "M112 94 92 95" : "M52 64 50 94 M112 62 116 94");
    s.lift();
    s.at(0, asleep ? 46 : 0, 1, 0, [&] {
        s.disc(coat, 40, 27, 21);
        s.limb(coat.lighter(0.45), {28, 35}, 11, {11, 34}, 9);
        s.disc(kInk, 5, 30, 5);
        s.limb(patches, {50, 13}, 6, {58, 38}, 9);
        // The lid takes nearly the same place as the open eye, and both sink with the head.
        asleep ? closedEye(s, 32, 22) : s.eye(32, 21, 5);
    });
}

void rabbit(Sketch& s) {
    const Colour coat = s.main(kCream.darker(0.08));
    s.disc(kWhite, 72, 76, 8);
    // The far ear is painted before body and head. The near one comes after them in a lighter
    // coat, and the head painted next covers its root.
    s.oval(coat.darker(0.12), 38, 20, 6, 20, 22);
    s.oval(coat, 48, 68, 24, 22);
    s.stroke(coat, 8, "M28 70 24 86 M54 86 38 86");
    s.lift();
    s.oval(coat, 26, 19, 6.5, 19, 4);
    s.oval(kPink, 26, 19, 3, 13, 4);
    s.oval(coat, 21, 47, 18, 14, -12);
    s.disc(kPink, 4, 49, 3);
    s.eye(17, 44, 4);
}

/// The body that hoofed animals share; the head is around (32, 44).
void hoofed(Sketch& s, Colour coat) {
    // Far legs come first and darker, and the body then hides the tops of all four.
    s.stroke(coat.darker(), 7, "M66 92 68 136 M108 92 104 114 106 136");
    s.stroke(coat, 8, "M55 92 52 136 M118 88 124 112 121 136 M126 70 136 62");
    // The hooves repeat the lower ends of the four legs, at 52, 68, 106 and 121, so a leg that is
    // moved needs its hoof moved too.
    s.stroke(kInk, 8, "M52 134 52 136 M68 134 68 136 M106 134 106 136 M121 134 121 136");
    s.oval(coat, 88, 82, 42, 21);
    s.limb(coat, {58, 78}, 15, {38, 46}, 10);
    s.lift();
    s.limb(coat.lighter(0.25), {34, 43}, 13, {11, 53}, 8);
    s.leaf(coat.darker(), {42, 40}, {62, 34}, 9);
    s.eye(28, 41, 4.2);
    s.disc(kInk, 5, 51, 2.5);
}

void goat(Sketch& s) {
    // Horns and beard come before the shared body, whose head then covers their roots near (32,
    // 32) and (16, 57).
    s.stroke(s.trim(kInk.lighter(0.2)), 4.5, "M32 32 C28 4 48 0 52 14 M39 33 C40 12 56 8 60 20");
    s.leaf(kCream, {16, 57}, {18, 78}, 9);
    hoofed(s, s.main(kBrown.lighter(0.3)));
}

void moose(Sketch& s) {
    // The antlers also start at the head and must be painted before it.
    s.stroke(s.trim(kCream), 5, "M32 32 Q10 28 6 8 M18 26 20 8 M38 32 Q66 28 72 6 M52 28 48 6 M62 21 60 4");
    hoofed(s, s.main(kBrown));
}

/// The body that stout animals share.
void stout(Sketch& s, Colour coat) {
    // The legs begin inside the body's oval, which reaches down to 92 and hides their tops. The
    // head is left to the caller, who must draw it afterwards.
    s.stroke(coat.darker(), 15, "M70 80 70 102 M112 80 112 102");
    s.stroke(coat, 16, "M54 80 52 102 M128 76 130 102");
    s.stroke(coat.darker(), 3, "M144 48 Q160 46 154 34");
    s.oval(coat, 92, 54, 56, 38);
    s.lift();
}

void pig(Sketch& s) {
    const Colour coat = s.main(kPink);
    stout(s, coat);
    s.disc(coat.lighter(0.15), 38, 54, 27);
    // The head's left edge is at 11, so the snout, which starts at 2, juts out by 9.
    s.box(coat.darker(0.12), 2, 50, 20, 20, 7);
    s.leaf(coat.darker(0.15), {44, 38}, {54, 12}, 18);
    s.eye(29, 46, 5);
}

void mammoth(Sketch& s) {
    const Colour coat = s.main(kBrown);
    stout(s, coat);
    s.disc(coat.lighter(0.1), 44, 34, 30);
    // The trunk has the colour of the head, so no seam shows where they meet; the tusk goes over
    // both.
    s.stroke(coat.lighter(0.1), 13, "M24 40 C8 60 26 90 8 96");
    s.stroke(s.trim(kCream), 5, "M36 56 Q16 78 3 54");
    s.oval(coat.darker(), 64, 36, 13, 20);
    s.eye(34, 30, 5);
}

void tapir(Sketch& s) {
    const Colour coat = s.main(kInk.lighter(0.3));
    stout(s, coat);
    // These numbers repeat the body's oval in stout. The pale band is taller than the body, from
    // -8 to 96, and has to be kept inside it, so a change to that oval must be made here as well.
    s.within(92, 54, 56, 38, [&] { s.oval(s.trim(kCream), 106, 44, 26, 52); });
    s.limb(coat, {46, 48}, 23, {16, 62}, 9);
    s.stroke(coat, 10, "M16 60 Q4 64 6 80");
    s.oval(coat.darker(), 54, 24, 7, 11, 15);
    s.eye(32, 48, 5);
}

void mouse(Sketch& s) {
    const Colour coat = s.main(kGrey);
    s.stroke(kPink, 2.5, "M62 40 C86 48 72 18 88 16 M28 46 22 48 M54 46 48 48");
    s.fill(coat, "M3 36 Q24 12 44 14 C72 14 74 46 52 46 L28 46 Q14 44 3 36");
    s.disc(coat.darker(0.12), 31, 14, 12);
    // Dots are given in threes: x, y and radius. The first lies inside the ear, the second is the
    // nose at the tip of the snout.
    s.dots(kPink, {30, 14, 7.5, 4, 36, 3.2});
    s.eye(18, 30, 3.5);
}

void monkey(Sketch& s) {
    const Colour coat = s.main(kBrown);
    s.stroke(coat, 5, "M60 98 C104 104 72 56 92 52");
    s.stroke(coat.darker(0.15), 9, "M34 54 Q8 66 8 92 M58 54 Q74 76 66 90 M38 96 26 115 M54 96 60 115");
    s.oval(coat, 46, 76, 20, 27);
    s.oval(kSkin, 43, 80, 11, 16);
    s.lift();
    // Three layers make the face: head and ears, then the pale patches around eyes and mouth, then
    // the pupils within those patches.
    s.dots(coat, {42, 26, 23, 17, 27, 8, 67, 27, 8});
    s.dots(kSkin, {33, 23, 10, 48, 23, 10, 40, 35, 12});
    s.dots(kInk, {33, 23, 2.6, 47, 23, 2.6});
    s.stroke(kInk, 1.6, "M33 37 Q40 43 47 37");
}

/// Perched or flying.
void bird(Sketch& s) {
    const Colour coat = s.main(kBlue);
    // The legs belong to the perched bird alone; the flying one differs otherwise just in its
    // wing.
    if (s.form == 0) {
        s.stroke(kOrange, 2.2, "M38 54 36 68 30 68 M47 54 47 68 41 68");
    }
    s.fill(coat.darker(), "M58 34 90 26 86 42 60 50");
    s.fill(kOrange, "M0 24 14 18 14 29");
    s.limb(coat, {26, 23}, 15, {46, 39}, 19);
    s.oval(s.trim(kCream), 32, 43, 13, 9, 50);
    s.lift();
    // The wing hangs back to (76, 48) or is raised to (68, 0). Point is spelled out because a
    // conditional expression can't choose between bare braces.
    s.leaf(coat.darker(), {40, 35}, s.form == 0 ? Point{76, 48} : Point{68, 0}, 22);
    s.eye(22, 20, 4.5);
}

/// Clings upright to a trunk on its left.
void woodpecker(Sketch& s) {
    const Colour coat = s.main(kInk.lighter(0.15));
    s.fill(s.trim(kRed), "M26 10 Q40 -4 64 4 L48 22");
    s.fill(kYellow, "M0 22 24 15 24 27");
    s.stroke(kOrange, 2.5, "M30 70 12 66 M32 78 14 80");
    // The tail slants down to the left, towards the trunk that the feet reach for.
    s.leaf(coat, {44, 70}, {30, 110}, 16);
    s.oval(kCream, 38, 56, 16, 27);
    s.disc(kCream, 35, 22, 15);
    s.leaf(coat, {44, 30}, {50, 94}, 24);
    s.dots(kCream, {47, 50, 2, 50, 60, 2, 46, 68, 2});
    s.eye(31, 20, 4.5);
}

void parrot(Sketch& s) {
    const Colour coat = s.main(kRed);
    s.leaf(kBlue, {46, 70}, {66, 130}, 18);
    s.stroke(kGrey, 3, "M34 80 30 94 M42 82 42 94");
    // Head and body are a single limb that widens from 18 to 21. It covers the root of the tail
    // and the tops of the legs, and the beak goes on after it.
    s.limb(coat, {30, 22}, 18, {40, 62}, 21);
    s.fill(kYellow, "M16 14 Q-4 16 4 42 Q8 32 18 32");
    s.lift();
    s.leaf(s.trim(kGreen), {42, 38}, {62, 96}, 26);
    s.eye(26, 19, 6);
}

void owl(Sketch& s) {
    const Colour coat = s.main(kBrown);
    s.fill(coat, "M8 0 Q40 18 72 0 Q74 30 78 56 C82 112 -2 112 2 56 Q6 30 8 0");
    s.oval(coat.lighter(0.45), 40, 72, 22, 23);
    s.stroke(coat, 2, "M28 66 32 71 36 66 M44 66 48 71 52 66 M36 79 40 84 44 79");
    // Eyes and pupils share their centres, 25 and 55, which lie evenly about the middle of the owl
    // at 40.
    s.dots(kCream, {25, 33, 15, 55, 33, 15});
    s.dots(kInk, {25, 33, 6.5, 55, 33, 6.5});
    s.fill(kOrange, "M35 42 45 42 40 55");
}

void stork(Sketch& s) {
    const Colour coat = s.main(kCream.lighter());
    // One leg goes straight down to 197, while the other bends and ends at 160, so he stands on
    // one foot.
    s.stroke(kRed, 3.5, "M76 116 76 197 62 197 M88 116 102 152 80 160");
    s.fill(kRed, "M0 26 38 10 40 22");
    s.stroke(coat, 12, "M46 16 C66 40 36 70 60 90");
    s.disc(coat, 45, 15, 12);
    s.oval(coat, 82, 98, 34, 22, 20);
    s.leaf(s.trim(kInk), {74, 92}, {130, 122}, 24);
    s.eye(42, 13, 3.5);
}

void bat(Sketch& s) {
    const Colour coat = s.main(kPurple.darker(0.3));
    // The wings mirror each other about x = 60. The space before the break in the string keeps the
    // numbers 106 and 24 apart.
    s.fill(coat, "M60 26 Q30 -8 0 22 Q14 24 16 42 Q30 32 38 50 Q48 40 60 50 Q72 40 82 50 Q90 32 104 42 Q106 "
                 "24 120 22 Q90 -8 60 26");
    s.lift();
    s.fill(coat.lighter(0.2), "M48 4 56 14 64 14 72 4 C82 76 38 76 48 4");
    s.eye(55, 25, 4);
    s.eye(65, 25, 4);
}

// The sizes are the units that the drawers above paint in, so a drawing that grows needs a new
// size here. Only the dog and the bird have a second form.
constexpr Shape kShapes[] = {
    {"dog", dog, {140, 100}, 2},
    {"rabbit", rabbit, {80, 90}},
    {"goat", goat, {140, 140}},
    {"moose", moose, {140, 140}},
    {"pig", pig, {160, 110}},
    {"mammoth", mammoth, {160, 110}},
    {"tapir", tapir, {160, 110}},
    {"mouse", mouse, {90, 50}},
    {"monkey", monkey, {100, 120}},
    {"bird", bird, {90, 70}, 2},
    {"woodpecker", woodpecker, {64, 110}},
    {"parrot", parrot, {70, 130}},
    {"owl", owl, {80, 100}},
    {"stork", stork, {130, 200}},
    {"bat", bat, {120, 60}},
};

} // namespace

std::span<const Shape> beastShapes() {
    return kShapes;
}

} // namespace q3::art
