#pragma once

#include <string_view>

namespace q3 {

class StemMixer;

/// What one stem mix decides for itself, asked by its mixer on the game thread from inside a request.
/// The defaults mix on for ever, begin no finale and send labels to the current scene.
///
/// The rest is set on the mixer: voices that swell and die by a fixed step use `StemGain::rampBy`; voices
/// that reach a volume over whole requests use `rampTo`; voices switched at once set the volume. Voices
/// chosen anew at a bar line are put in place with `setStem`, and timed events count `takt()`.
class StemPolicy {
public:
    virtual ~StemPolicy() = default;

    /// At the start of each request while mixing, after the counter has grown: bar lines, timed events and
    /// the test for silence. False stops the sound, rewinds the stems and writes nothing.
    virtual bool beforeRequest(StemMixer& /*mixer*/) { return true; }
    /// At each loop end while mixing, after the counter has gone back to 0: whether the finale begins there.
    virtual bool finaleAtLoopEnd(StemMixer& /*mixer*/) { return false; }
    /// At the start of each request of the finale, after the counter has grown; also at the start of the
    /// request after the finale's stem ran out or `endFinale`, which then stops the sound, so timed events
    /// look at `inFinale()` first.
    virtual void beforeFinaleRequest(StemMixer& /*mixer*/) {}
    /// The finale is over: the sound has stopped, the stems are rewound and every volume is 0.
    virtual void afterFinale(StemMixer& /*mixer*/) {}
    /// Multiplies the sum of the stems, asked once a request before mixing; the finale is not scaled.
    virtual double mixGain(StemMixer& /*mixer*/) { return 1; }
    /// As a clip's label, from no clip.
    virtual void label(std::string_view label);
};

} // namespace q3
