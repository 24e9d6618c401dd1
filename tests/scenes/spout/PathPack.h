#pragma once

#include "engine/core/ByteWriter.h"
#include "support/LevelFileBuilder.h"
#include "support/PictureTest.h"

#include <cmath>

namespace q3::spout {

/// An engine with a small pack of recorded paths and of clips whose frames are poses.
class PathPackTest : public PictureTest {
protected:
    /// Frame i lies at (10 i, 5), turned by i / 100; the player moves by the offset (300, -40).
    static Bytes path(int frames) {
        ByteWriter out;
        out.f32(300).f32(-40).u16(frames);
        for (int i = 0; i < frames; ++i)
            out.f32(10 * i).f32(5).f32(i / 100.0F);
        return out.take();
    }

    /// A clip of `poses` frames, each of which shows a pose clip of its own and stops there.
    static TimelineBuilder poseClip(int poses) {
        TimelineBuilder records;
        records.place(TimelineBuilder::kTimeline, kPoseId, 1).stop().show();
        for (int pose = 2; pose <= poses; ++pose)
            records.remove(1).place(TimelineBuilder::kTimeline, kPoseId, 1).stop().show();
        return records;
    }

    /// The pack holds each path as its name under `pack`, and each clip.
    void load(std::string_view pack, const std::vector<std::pair<std::string_view, int>>& paths,
              const std::vector<std::pair<std::string_view, int>>& clips) {
        LevelFileBuilder file(pack);
        for (const auto& [name, frames] : paths)
            file.rawBlock(name, path(frames));
        file.timeline(kPoseId, "Poza", TimelineBuilder().show(2));
        int id = kPoseId;
        for (const auto& [name, poses] : clips)
            file.timeline(++id, name, poseClip(poses));
        ASSERT_TRUE(loadPack(mHeadless, pack, {file.file()}));
    }

    /// The frame of the path at which `object` stands.
    static int pathFrameOf(const DisplayObject& object) {
        return static_cast<int>(std::lround(object.x() / 10));
    }

    Assets mAssets;

private:
    static constexpr int kPoseId = 700;
};

} // namespace q3::spout
