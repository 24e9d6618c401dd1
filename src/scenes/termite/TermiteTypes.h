#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3::termite {

// The termites' animations; each type has its own, named "Termit", the type's digit and the animation.
inline constexpr std::string_view POSE_CHUZE = "Chuze";     ///< walk
inline constexpr std::string_view POSE_SALTO = "SaltoStop"; ///< somersault
inline constexpr std::string_view POSE_KLAPE = "KlapeStop"; ///< clap
inline constexpr std::string_view POSE_ZIRA = "Zira";       ///< stare
inline constexpr std::string_view POSE_TANEC = "Tanec";     ///< dance
inline constexpr std::string_view POSE_DOLU = "Dolu";       ///< down into the mound
inline constexpr std::string_view POSE_VYSKOK = "Vyskok";   ///< jump
inline constexpr std::string_view POSE_OTOCKA = "Otocka";   ///< turn

inline constexpr int kTypes = 8;

/// The pool from which every walker draws its types: types 5 and 6, the small ones, most often.
[[nodiscard]] const std::vector<int>& typePool();
/// The choir's voice that a termite of this type sings: 1 small, 2 middle, 3 big.
[[nodiscard]] int voiceOf(int type);
/// The tricks that a tap on a walking termite of this type picks from; the small ones cannot clap.
[[nodiscard]] std::span<const std::string_view> tricksOf(int type);
/// "Termit5Chuze": the timeline of a type's animation, held without the heap, since walkers change pose all
/// the time.
class AnimationTimeline {
public:
    AnimationTimeline(int type, std::string_view pose);
    [[nodiscard]] std::string_view name() const { return {mText.data(), mSize}; }

private:
    std::array<char, 32> mText{};
    std::size_t mSize;
};
/// Every type's every animation, as the level holds them.
[[nodiscard]] std::vector<std::string> allAnimationTimelines();

} // namespace q3::termite
