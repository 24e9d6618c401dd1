#pragma once

#include "Pack.h"
#include "assets/Assets.h"
#include "support/LevelFileBuilder.h"
#include "support/PictureTest.h"

namespace q3 {

/// An engine with assets, for tests that write a small pack of their own. They link `q3_standin`.
class PackTest : public PictureTest {
protected:
    explicit PackTest(PixelSize size = {64, 64}, Graphics graphics = Graphics::Null)
        : PictureTest(size, graphics) {}

    /// Builds the manifest (see docs/standin.md) and reads the pack.
    void loadPack(const std::string& name, const std::string& yaml) {
        for (const auto& [path, bytes] : standin::buildPack(name, yaml).files)
            mHeadless.addDataFile(path, bytes);
        ASSERT_TRUE(readPack(name));
    }

    Assets mAssets;
};

} // namespace q3
