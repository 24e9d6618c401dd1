#pragma once

#include "engine/core/Signal.h"

#include <string_view>

namespace q3 {

class DisplayObject;
struct WalkData;

/// How the assets reach the layers above them. Any of them may be left unset.
struct AssetHooks {
    // Timelines.
    /// The labels of movies that ask for it in their data and have no callback of their own.
    Callback<DisplayObject&, std::string_view> onGlobalAnimLabel;
    /// Every named child, right after it was inserted and named.
    Callback<DisplayObject&> onAddNamedObject;
    /// Name, variant count, volume.
    Callback<std::string_view, int, double> playSoundVariation;
    /// Name, volume.
    Callback<std::string_view, double> playSoundLong;
    /// Scales the sounds that timelines play by id. Asked only while the assets live.
    std::function<double()> globalVolume = [] { return 1.0; };

    // Reading.
    Callback<const WalkData&> onWalkData;
    /// The fraction of the current file that has been read.
    Callback<double> setCoverLogoProgress;
    /// Nothing is left to read: the progress loader can go.
    Callback<> removeLoaderHouba;
    /// A run or a recovery is over; comes after the run's own callback.
    Callback<> onDisplayReady;

    // Recovery from a lost GPU context. The reader itself stops the stage and starts it again.
    /// Reset the cursor and hide the game root.
    Callback<> onContextLost;
    /// Show the progress loader.
    Callback<> addLoadedLogo;
    /// Show the game root.
    Callback<> onContextRestored;
};

} // namespace q3
