#pragma once

#include <functional>
#include <string_view>

namespace q3::cajovnik {

/// What the tent looks like at the end of one of the tea maker's idle loops.
struct TentMoment {
    /// The seated gnome is on his way to the pipe.
    bool gnomeAtPipe = false;
    bool requestPending = false;
    /// He is to doze off while the gnome uses the flute at the kettle.
    bool mustSleep = false;
    bool stainShown = false;
    bool cooking = false;
    /// The mandragora and the cup have been handed back.
    bool cupBack = false;
};

/// What he does next: go on to a frame of his clip, serve the request, or go off to wipe the stain.
struct NextState {
    enum class Kind { Frame, Serve, Wipe };
    Kind kind = Kind::Frame;
    int frame = 0;

    friend bool operator==(const NextState&, const NextState&) = default;
};

/// The tea maker's choice at the end of an idle loop named by `label` ("CajLoop" to "CajLoop4"). `draw`
/// gives a fresh random number in [0, 1) each time it is called.
[[nodiscard]] NextState chooseNextState(std::string_view label, const TentMoment& moment,
                                        const std::function<double()>& draw);

} // namespace q3::cajovnik
