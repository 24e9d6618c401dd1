#pragma once

#include <string_view>

namespace q3::certi {

/// The devils' cave as their song sees it. Devils are counted 1 (A) to 4 (D), like the song's voices.
class DevilStage {
public:
    virtual ~DevilStage() = default;

    /// As a clip's label, from no clip.
    virtual void songLabel(std::string_view label) = 0;
    /// The devil's hotspot can be tapped.
    virtual void enableDevil(int devil) = 0;
    /// The devil's movie shows that frame.
    virtual void showDevil(int devil, int frame) = 0;
    /// The devil's singing clip plays from that frame.
    virtual void playPose(int devil, int frame) = 0;
};

} // namespace q3::certi
