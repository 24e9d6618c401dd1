/*
 * Maps a termite's type, 1 to 8, to the weight with which it is drawn, its choir voice, its tricks
 * and its timelines' names, keeping the clap away from types 5 and 6.
 */
#include "scenes/termite/TermiteTypes.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <array>

namespace q3::termite {

namespace {

bool isSmall(int type) {
    return type == 5 || type == 6;
}

} // namespace

const std::vector<int>& typePool() {
    // A type weighs as much as it has entries: 1 stands three times and 4 twice, so they are drawn
    // 3 to 2.
    static const std::vector<int> kPool{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 5,
                                        5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 8, 8};
    return kPool;
}

int voiceOf(int type) {
    switch (type) {
    case 5:
    case 6: return 1;
    case 3:
    case 7:
    case 8: return 2;
    case 1:
    case 2:
    case 4: return 3;
    default: fail("No termite of type {}", type);
    }
}

std::span<const std::string_view> tricksOf(int type) {
    // A table, so that a termite changing its type allocates nothing.
    static constexpr std::array<std::string_view, 5> kTricks{POSE_SALTO, POSE_VYSKOK, POSE_OTOCKA,
                                                             POSE_OTOCKA, POSE_KLAPE};
    // The clap must stay last, since the small types get the list without its last entry. The turn
    // stands twice and is picked twice as often.
    const std::span<const std::string_view> all(kTricks);
    return isSmall(type) ? all.first(kTricks.size() - 1) : all;
}

AnimationTimeline::AnimationTimeline(int type, std::string_view pose)
    : mSize(fmt::format_to_n(mText.data(), mText.size(), "Termit{}{}", type, pose).size) {
    // fmt reports the full length even when it cut the text, so a larger size means a truncated
    // name.
    if (mSize > mText.size())
        fail("The termite's animation name for {} is too long", pose);
}

std::vector<std::string> allAnimationTimelines() {
    std::vector<std::string> all;
    for (int type = 1; type <= kTypes; ++type)
        for (const std::string_view pose :
             {POSE_CHUZE, POSE_SALTO, POSE_KLAPE, POSE_ZIRA, POSE_TANEC, POSE_DOLU, POSE_VYSKOK, POSE_OTOCKA})
            if (pose != POSE_KLAPE || !isSmall(type))
                all.emplace_back(AnimationTimeline(type, pose).name());
    return all;
}

} // namespace q3::termite
