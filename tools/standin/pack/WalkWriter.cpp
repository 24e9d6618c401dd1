#include "pack/WalkWriter.h"

#include <algorithm>
#include <list>

namespace q3::standin {
namespace {

/// A stretch as it lies on the timeline. The gnome plays forward only when his goal is to the right of him,
/// so the left waypoint comes first; where neither is, each way needs its own run, with the goal first.
struct Run {
    const Stretch* stretch;
    int first;
    int last;
    bool playedForward;
    bool playedBackward;
};

std::list<Run> runsOf(const Walk& walk) {
    std::list<Run> runs;
    for (const Stretch& stretch : walk.stretches) {
        const double rightward =
            walk.waypoints[stretch.to].position.x - walk.waypoints[stretch.from].position.x;
        if (rightward > 0)
            runs.push_back({&stretch, stretch.from, stretch.to, true, stretch.twoWay});
        else
            runs.push_back({&stretch, stretch.to, stretch.from, stretch.twoWay && rightward < 0, true});
        if (rightward == 0 && stretch.twoWay)
            runs.push_back({&stretch, stretch.from, stretch.to, false, true});
    }
    return runs;
}

struct FrameLabel {
    std::size_t frame;
    std::string name;
};

class Layout {
public:
    explicit Layout(const Walk& walk) : mWalk(walk), mLaidOut(walk.waypoints.size()) {
        // Runs are joined end to end where they can be, since a gnome who turns round plays on from where he
        // is.
        for (auto runs = runsOf(walk); !runs.empty();) {
            auto run = std::ranges::find_if(runs, [&](const Run& candidate) {
                return std::ranges::find(runs, candidate.first, &Run::last) == runs.end();
            });
            run = run == runs.end() ? runs.begin() : run;
            openChain(run->first);
            while (run != runs.end()) {
                const Run next = *run;
                runs.erase(run);
                run = std::ranges::find(runs, next.last, &Run::first);
                append(next, run == runs.end() ? mAt : mAtMidChain);
            }
            closeChain();
        }
        for (std::size_t waypoint = 0; waypoint < mLaidOut.size(); ++waypoint) {
            if (!mLaidOut[waypoint]) {
                openChain(static_cast<int>(waypoint));
                closeChain();
            }
        }
        // A placement goes to the last frame of its name: best one with a way on either side.
        mAt.insert(mAt.end(), mAtMidChain.begin(), mAtMidChain.end());
    }

    [[nodiscard]] const std::vector<Stance>& samples() const { return mSamples; }

    void writeLabels(ByteWriter& out) const {
        for (const auto* labels : {&mAt, &mLeft, &mRight})
            putLabels(out, *labels);
    }

private:
    /// A chain has a spare sample at either end, for the gnome is sometimes drawn one frame off his waypoint.
    void openChain(int waypoint) {
        mSamples.insert(mSamples.end(), 2, mWalk.waypoints[waypoint]);
        mark(waypoint, mAt);
    }

    void closeChain() { mSamples.push_back(mSamples.back()); }

    void mark(int waypoint, std::vector<FrameLabel>& labels) {
        labels.push_back({mSamples.size(), fmt::format("P{}", waypoint)});
        mLaidOut[waypoint] = true;
    }

    void append(const Run& run, std::vector<FrameLabel>& arrivals) {
        const Stretch& stretch = *run.stretch;
        const std::size_t start = mSamples.size();
        const bool reversed = run.first != stretch.from;
        if (reversed)
            mSamples.insert(mSamples.end(), stretch.samples.rbegin() + 1, stretch.samples.rend());
        else
            mSamples.insert(mSamples.end(), stretch.samples.begin() + 1, stretch.samples.end());
        const std::size_t end = mSamples.size();
        for (const Label& label : stretch.labels)
            mAt.push_back({reversed ? end - (label.frame - 1) : start + (label.frame - 1), label.name});
        mark(run.last, arrivals);
        if (run.playedForward)
            mRight.push_back({start, fmt::format("P{}P{}", run.first, run.last)});
        if (run.playedBackward)
            mLeft.push_back({end, fmt::format("P{}P{}", run.last, run.first)});
    }

    const Walk& mWalk;
    std::vector<bool> mLaidOut;
    std::vector<Stance> mSamples;
    std::vector<FrameLabel> mAt, mAtMidChain, mLeft, mRight;
};

void writeGraph(const Walk& walk, ByteWriter& out) {
    out.u8(walk.waypoints.size());
    for (const Stance& waypoint : walk.waypoints)
        out.s16(waypoint.position.x).s16(waypoint.position.y);
    out.u8(walk.stretches.size() + std::ranges::count(walk.stretches, true, &Stretch::twoWay));
    for (const Stretch& stretch : walk.stretches) {
        out.u8(stretch.type).u8(stretch.from).u8(stretch.to);
        if (stretch.twoWay)
            out.u8(stretch.type).u8(stretch.to).u8(stretch.from);
    }
}

} // namespace

void writeWalk(const Walk& walk, const Node& source, ByteWriter& out) {
    const Layout layout(walk);
    const auto& samples = layout.samples();
    if (samples.size() > kMostFrames)
        source.fail("the walk needs {} samples, and there is room for {}", samples.size(), kMostFrames);
    const auto track = [&](auto value) {
        for (const Stance& sample : samples)
            out.f32(value(sample));
    };
    put(out, Command::WalkData).u16(samples.size());
    track([](const Stance& sample) { return sample.position.x; });
    track([](const Stance& sample) { return sample.position.y; });
    track([](const Stance& sample) { return sample.scale; });
    track([](const Stance& sample) { return sample.tilt; });
    out.u16(walk.waterLine ? samples.size() : 0);
    if (walk.waterLine) {
        track([](const Stance& sample) { return sample.position.x; });
        track([&](const Stance& sample) { return 2 * *walk.waterLine - sample.position.y; });
        track([](const Stance& sample) { return -sample.tilt; });
    }
    layout.writeLabels(out);
    writeGraph(walk, out);
}

} // namespace q3::standin
