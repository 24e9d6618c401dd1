#pragma once

#include "engine/display/Image.h"

namespace q3 {

class DataFolder;

/// The picture that fills the screen while the first packs are read.
class Cover final : public Image {
public:
    /// Transparent at first. Throws an error that tells the player what to do when the file cannot be read.
    explicit Cover(const DataFolder& data);

    void fit(Point stageSize);
};

} // namespace q3
