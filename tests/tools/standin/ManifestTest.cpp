/*
 * Checks how a manifest's YAML is expanded, merged and validated, and how its mistakes are
 * reported. Expanded nodes are turned back into a compact string by a recursive helper, so a whole
 * result is compared at once. Failures are provoked by building or checking packs and matching the
 * exception's text, which opens with file and line, so the place of the line breaks in the YAML is
 * part of what is tested. The last tests move on to name clashes between packs and to repeatable
 * output.
 */
#include "Pack.h"

#include <gmock/gmock.h>

namespace q3::standin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Recurses through lists and maps in the order items() yields them, so the expected strings also
// pin the order of expanded keys. Text comes out unquoted and null as ~.
std::string written(const Node& node) {
    if (node.isText())
        return node.text();
    std::string text;
    for (const Node& item : node.items())
        text += (text.empty() ? "" : ", ") + (node.isMap() ? item.key() + ": " : "") + written(item);
    return node.isNull() ? "~" : node.isMap() ? "{" + text + "}" : "[" + text + "]";
}

TEST(Manifest, WritesOutPatternsRepeatsAndTemplates) {
    // Puppy is itself a use of Pet. The parameter kind has no default and must be given, while
    // name falls back to Big$kind, which becomes Bigdog once kind is dog.
    const Node shared = Node::parse(R"(
constants: {size: [3, 4], sum: 1+2}
templates:
  Pet: {params: {kind: ~, name: Big$kind}, shape: $kind, caption: $name, frames: 5}
  Puppy: {use: Pet, kind: dog}
)",
                                    "shared.yaml");
    // With several patterns in one key the rightmost runs fastest, and $i counts from 0 over the
    // whole product, so kB5 gets 2. A range keeps its leading zeros and may run downwards. A
    // constant is worked out before it is used, so 2*$sum is 6 and not 2*1+2 = 4. Angles are in
    // degrees: 7%4 - floor(1*2.5) gives 3 - 2 = 1.
    const std::pair<const char*, const char*> kCases[] = {
        {"[a<08..10>, b<|x><2..1>]", "[a08, a09, a10, b2, b1, bx2, bx1]"},
        {"{k<A|B><5..6>: $1$2-$i-$name}", "{kA5: A5-0-kA5, kA6: A6-1-kA6, kB5: B5-2-kB5, kB6: B6-3-kB6}"},
        {"{<n=1..2>: {<7..7>: $n$1}}", "{1: {7: 17}, 2: {7: 27}}"},
        {"{k<A|B>: {for: {v: [x, [1, 2]]}, at: $v}}", "{kA: {at: x}, kB: {at: [1, 2]}}"},
        {"[{for: {n: 2..3}, t: P$(n)a$($n*10+$i)}]", "[{t: P2a20}, {t: P3a31}]"},
        {"[{name: Eye<L|R>, at: $i$1}]", "[{name: EyeL, at: 0L}, {name: EyeR, at: 1R}]"},
        {"[$size, $(2*$sum), $(7%4-floor(sin(90)*2.5))]", "[[3, 4], 6, 1]"},
        {"{use: Puppy, frames: 9, at: $size}", "{shape: dog, caption: Bigdog, frames: 9, at: [3, 4]}"},
    };
    for (const auto& [yaml, expected] : kCases) {
        const Manifest manifest("P", {Node::parse(std::string("path: ") + yaml, "P.yaml")}, {shared});
        EXPECT_EQ(written(*manifest.single("path")), expected);
    }
}

TEST(Manifest, MergesFilesEachWithItsPalette) {
    const Node first = Node::parse("palette: home\ntemplates: {T: {sounds: [c]}}\nsounds: [a]", "1.yaml");
    // Sound c stands in a template of the first file but is included by the second, and it takes
    // the palette of the file that includes it.
    const Manifest manifest("P",
                            {first, Node::parse("palette: monks\ninclude: [T]\nsounds: {b: pop}", "2.yaml")});
    std::vector<std::string> found;
    for (const Definition& sound : manifest.definitions("sounds"))
        found.push_back(sound.name + " " + std::string(sound.palette->name));
    EXPECT_THAT(found, testing::UnorderedElementsAre("a home", "b monks", "c monks"));

    EXPECT_THAT(
        [&] {
            buildPack(Manifest("P", {first, Node::parse("\nsounds: [a]", "2.yaml")}));
        },
        ThrowsMessage<Error>("2.yaml:2: 'a' is already defined at 1.yaml:3"));
}

TEST(Manifest, NamesTheLineOfEveryMistake) {
    // The text is split just before the mistake, so that the mistake starts a line of its own. The
    // pack name matters where the limit under test belongs to a particular pack.
    struct Case {
        const char* opening;
        const char* mistake;
        const char* message;
        const char* pack = "P";
    };
    constexpr const char* kTwoWaypoints = "walk: {waypoints: [[0, 0], [90, 0]], arcs: [";
    // Limits are crossed by exactly one: a<0..10> makes 11 sounds where 10 fit, and a<0..35> makes
    // 36 labels where 35 fit, with 99 frames so that frames do not run out first. An arc 0-1 goes
    // both ways, so adding 1>0 repeats half of it. It is marked bare there because an ordinary arc
    // also needs a picture of the ground.
    const Case kCases[] = {
        {"timelines: {A: {", "labels: [X@4], events: [stop@4]}}", "'X' on frame 4 is never delivered"},
        {"timelines: {A: {frames: 9, then: release,", "labels: [X@9]}}", "'X' on frame 9 is never delivered"},
        {"timelines: {A: {frames: 1,", "labels: [X]}}", "no frame comes after it"},
        {"timelines: {A: {marks: [M@3],", "labels: [X@3]}}", "'M' and 'X' are both on frame 3"},
        {"timelines: {A: {frames: 9,", "labels: [X@10]}}", "not among the frames 1 to 9"},
        {"clips: {A: {frames: 9,", "labels: [X@9]}}", "the clip's first or last frame"},
        {"timelines: {A: {children: [", "B]}}", "unknown timeline 'B'"},
        {"timelines: {A: {children: [B]}, B: {children: [", "A]}}", "'A' contains itself"},
        {"timelines: {A: {", "image: G/x}}", "unknown image 'G/x'"},
        {"timelines: {A: {", "sounds: [x]}}", "unknown sound 'x'"},
        {"timelines: {A: {", "sounds: [{sound: Univerzal/x, loops: 2}]}}", "can have loops"},
        {"timelines: {A: {", "lables: [x]}}", "unknown key 'lables'"},
        {"timelines: {A: {", "shape: dogg}}", "dogg"},
        {"timelines: {A: {", "frames: 3+}}", "expected a number, not '3+'"},
        {"timelines: {A: {", "frames: $n}}", "unknown variable '$n'"},
        {"timelines: {A: {},", "A: {}}", "'A' is given twice"},
        {"templates: {T: {", "motion: fly}}\ntimelines: {A: {use: T}}",
         "unknown motion 'fly' (used at P.yaml:3)"},
        {"templates: {T: {params: {a: ~}}}\ntimelines:", "A: {use: T}", "template 'T' needs 'a'"},
        {"sounds: {", "a: kazoo}", "kazoo"},
        {"sounds: [", "a<0..10>]", "room for 10 sounds", "PlanetaMnisi"},
        {"timelines: {A: {frames: 99, labels: [", "a<0..35>]}}", "room for 35 different labels", "Univerzal"},
        {kTwoWaypoints, "0-1 Pes]}", "starts with \"P\""},
        {kTwoWaypoints, "1-2]}", "waypoint 2 has no position"},
        {kTwoWaypoints, "0-1 bare, 1>0]}", "joined twice"},
        {kTwoWaypoints, "0-1]}", "no picture paints the ground"},
        {"walk: {", "waypoints: {0: [0, 0], 2: [0, 0]}}", "waypoint 1 has no position"},
    };
    for (const auto& [opening, mistake, message, pack] : kCases) {
        // The space after the break keeps the mistake nested when the opening ends in a bare key
        // such as "timelines:".
        const std::string yaml = std::string(opening) + "\n " + mistake;
        // Lines count from 1 and the mistake follows one added break, hence 2; an opening with a
        // break of its own gives 3.
        const auto line = std::ranges::count(std::string_view(opening), '\n') + 2;
        // The extra parentheses keep the comma in the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([&, name = pack] { buildPack(name, yaml); }),
                    ThrowsMessage<Error>(AllOf(testing::StartsWith(fmt::format("{}.yaml:{}: ", pack, line)),
                                               HasSubstr(message))))
            << yaml;
    }
}

TEST(Manifest, ChecksNamesAcrossPacks) {
    // The check runs after the three packs have been added, because a reference or a clash can
    // only be judged against the names of the others.
    const auto check = [](const char* level) {
        NameIndex names;
        names.add(buildPack("Univerzal", "timelines: {Shared: {}}\nsounds: [Klik]").names.text());
        names.add(buildPack("First", "timelines: {Own: {}}").names.text());
        names.add(buildPack("Second", level).names.text());
        names.check();
    };
    // First and Second may both define Own; the next case shows that a name taken by Univerzal may
    // not be used again.
    EXPECT_NO_THROW(check("timelines: {Own: {sounds: [Univerzal/Klik]}}"));
    EXPECT_THAT([&] { check("timelines: {Shared: {}}"); },
                ThrowsMessage<Error>("Second.yaml:1: timeline 'Shared' is also defined at Univerzal.yaml:1"));
    EXPECT_THAT([&] { check("timelines: {A: {sounds: [Univerzal/Klak]}}"); },
                ThrowsMessage<Error>("Second.yaml:1: unknown sound 'Univerzal/Klak'"));
}

TEST(Manifest, GivesTheSameBytesEveryTime) {
    const std::string yaml = R"(
images: {G: {a<1..9>: {shape: tree, size: [700, 90*$1], variant: $1}}}
sounds: {s<1..9>: voice 0.2}
clips: {C: {shape: dog, motion: hop, sounds: [s1]}}
)";
    // Both builds run in one process, so state carried over from the first into the second would
    // show up as a difference.
    EXPECT_TRUE(buildPack("P", yaml).files == buildPack("P", yaml).files);
}

} // namespace
} // namespace q3::standin
