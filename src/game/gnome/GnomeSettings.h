#pragma once

#include <string>

namespace q3 {

/// Where the idle gnome looks.
enum class Gaze { Ahead, High, Up };

/// What is under his feet: earth, wood (drevo) or metal (kov).
enum class Ground { Earth, Drevo, Kov };

/// The player's orders wait their turn; a scene's forced ones get through in nearly every state.
enum class Order { Player, Forced };

/// The names of the sounds that his feet make. `changeKrokSound` sets them all; a scene may replace any.
struct FootSounds {
    std::string sndKrok;  ///< one step, as he stops
    std::string sndKroky; ///< steps, looped
    std::string sndBeh;   ///< running, looped
    std::string sndJump;
    std::string sndPoskok; ///< the hop that ends a walk on a slope
    std::string sndClimb;  ///< looped
};

/// The settings that every `init` puts back.
struct GnomeTuning {
    // Rates of the walk timeline, in frames per second.
    double FPS_Run = 120;
    double FPS_Walk = 50;
    double FPS_Crawl = 50;
    // Rates of the sprite in the dance figures.
    double FPS_Dance = 25;
    double FPS_DanceTurn = 20;

    /// The camera aims at the goal of each walk.
    bool isEnabledFocus = true;
    /// A sneeze (kychnuti) is among his idle animations.
    bool isEnabledKychnuti = false;
    /// When idle, he dances.
    bool isDancePerefered = false;
    /// He answers walk orders by shaking his head.
    bool waiting = false;
};

/// What a scene sets on the gnome by plain assignment. None of it outlives `release`.
struct GnomeSettings : GnomeTuning, FootSounds {
    /// The facing (see `Directions`) that he takes whenever he settles; 0 for either.
    int requirePoseDirection = 0;
    /// The gaze (kouka nahoru: looks up) that he keeps while idle, until the next walk order.
    Gaze iKoukaNahoruPrefered = Gaze::Ahead;
    /// When idle, he only breathes and now and then looks up.
    bool noIdle = false;
    /// He crawls where he would walk.
    bool mustCrawl = false;
};

} // namespace q3
