#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace q3 {

class LoopedSource;
class Recording;
class Voice;

/// The voices of one recording. A voice that the device and its channel have both let go of is played
/// again, with its decoder, so that a sound heard again and again costs no heap once it has been heard.
class RecordedVoices {
public:
    /// A voice that reads the recording from `startFrame`, `passes` times over, not yet heard.
    [[nodiscard]] std::shared_ptr<Voice> take(const Recording& recording, std::size_t startFrame, int passes);

private:
    struct Kept {
        std::shared_ptr<Voice> voice;
        LoopedSource* source;
    };

    std::vector<Kept> mKept;
};

} // namespace q3
