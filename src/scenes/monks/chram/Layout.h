#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

// The places, frames and sounds of the temple that its features share.
namespace q3::chram {

// Waypoints.
inline constexpr int kMountainFoot = 0; ///< where the path from the lake comes up
inline constexpr int kBelowDragon = 1;
inline constexpr int kDragonStep = 2;
inline constexpr int kDoor = 3;
inline constexpr int kHallEntry = 4;
inline constexpr int kBarredStair = 7; ///< where the goblin's floor turns him back
inline constexpr int kStairFoot = 8;
inline constexpr int kStairTop = 9;
inline constexpr int kLadderFoot = 11;
inline constexpr int kUpperFloorEnd = 13;
inline constexpr int kLadderTop = 14;
inline constexpr int kMonksPlace = 16;
inline constexpr int kFirstCellarPlace = 19;
inline constexpr int kStove = 21;
inline constexpr int kStoveSide = 22;
inline constexpr int kCellarMiddle = 23;
inline constexpr int kBelowHatch2 = 24;
inline constexpr int kFlaskPlace = 25;
inline constexpr int kHatch1Side = 27;
inline constexpr int kInHatch1 = 28;
inline constexpr int kBasketPlace = 29;
inline constexpr int kSeedPlace = 30;

// Frames of the sleeping dragon ("Drak").
inline constexpr int kDragonNone = 1;
inline constexpr int kDragonAsleep = 2;
inline constexpr int kDragonAttacking = 3;
inline constexpr int kDragonTakingOff = 4;

// Frames of the seed ("SemStat").
inline constexpr int kSeedHidden = 1;
inline constexpr int kSeedLying = 2;
inline constexpr int kSeedTaking = 3;
inline constexpr int kSeedTaken = 4;

// Frames of the hatches.
inline constexpr int kHatch1Closed = 2;
inline constexpr int kHatch1Open = 3;
inline constexpr int kHatch2Closed = 1;
inline constexpr int kHatch2Open = 2;

// Frames of the distillate ("Destilat").
inline constexpr int kDistillateIdle = 1;
inline constexpr int kDistillateFlowing = 2;
inline constexpr int kDistillateWaiting = 3;
inline constexpr int kDistillateVapour = 4;

// Frames of the goblin ("ZloSkret").
inline constexpr int kGoblinHatchAction = 9;
inline constexpr int kGoblinDrinking = 10;
inline constexpr int kGoblinUpFirst = 11;
inline constexpr int kGoblinDownLadder = 12;
inline constexpr int kGoblinUpSecond = 13;
inline constexpr int kGoblinOnDragon = 14;

// The story's values of the record.
inline constexpr int kGoblinMet = 1;
inline constexpr int kGoblinWaiting = 3;
inline constexpr int kGone = 10;

// Entry tags.
inline constexpr std::string_view kFromLake = "Jezero";
inline constexpr std::string_view kFromAnthill = "Mravenecnik";
inline constexpr std::string_view kFromGardens = "Zahrady";
inline constexpr std::string_view kDownCorridor = "ChodbaDown";
inline constexpr std::string_view kUpCorridor = "ChodbaUp";
inline constexpr std::string_view kOutOfCorridor = "Chodba";
inline constexpr std::string_view kFromTemple = "Chram";

// Sounds.
inline constexpr std::string_view kTempleLoop = "Chram/ChramLp";
inline constexpr std::string_view kSnoreLoop = "Chram/DrakChrap03Loop";
inline constexpr std::string_view kOutsideLoop = "Chram/5MpChramAtmo";
inline constexpr std::string_view kMonksSongB = "Chram/StrechaMnisiB";
inline constexpr std::string_view kMonksSongC = "Chram/StrechaMnisiC";
inline constexpr std::string_view kSoloLoop = "Chram/StrechaSolo";
inline constexpr std::string_view kFinaleMusic = "PlanetaMnisi/Finale";
inline constexpr std::string_view kStartled = "Univerzal/SkretLek01v";
inline constexpr int kStartledVariants = 2;
inline constexpr std::string_view kLadderSound = "Univerzal/SkritekKovzebrik13";

/// Looks at the seed on the upper floor; the zoom is the current one, at most `kSeedZoom`.
inline constexpr Shot kSeedView{0.019801980198019802, 0.12777777777777777, 0};
inline constexpr double kSeedZoom = 0.5;
/// The turning speed of the stars once the ending has begun, in radians a frame.
inline constexpr double MAX_ROT_SPEED = 0.0011;

} // namespace q3::chram
