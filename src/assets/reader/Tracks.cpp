/*
 * Reads float tracks at twice their sample rate, then the labels placed on them and, for walks, a
 * graph of waypoints. Samples turn into pairs of frames and label positions are converted to
 * match, so the two rules must change together. The count that readTracks returns is the limit for
 * readLabels.
 */
#include "assets/reader/Tracks.h"

#include "engine/core/Error.h"

namespace q3 {

namespace {

std::vector<double> readUpsampled(ByteReader& reader, std::size_t samples) {
    reader.require(samples, sizeof(float));
    std::vector<double> track(2 * samples);
    // Writes each sample twice, then moves the earlier pair's second frame halfway to the new
    // sample. Samples 10, 20, 40 give 10, 15, 20, 30, 40, 40: the last has nothing to move
    // towards.
    for (std::size_t i = 0; i < track.size(); i += 2) {
        track[i] = track[i + 1] = reader.f32();
        if (i > 0)
            track[i - 1] += 0.5 * (track[i] - track[i - 2]);
    }
    return track;
}

/// Reads a sample count, then each of the tracks. Returns the count.
int readTracks(ByteReader& reader, std::initializer_list<std::vector<double>*> tracks) {
    const std::uint16_t samples = reader.u16();
    for (std::vector<double>* track : tracks)
        *track = readUpsampled(reader, samples);
    return samples;
}

std::vector<TrackLabel> readLabels(ByteReader& reader, int samples) {
    std::vector<TrackLabel> labels;
    for (int left = reader.u16(); left > 0; --left) {
        const int sample = reader.u16();
        // Read even for a label that is dropped, to reach the next one.
        const std::string_view name = reader.text();
        // With 3 samples there are frames 0 to 5: sample 1 goes to frame 1, sample 3 to frame 5,
        // and sample 4 is dropped.
        if (sample <= samples)
            labels.push_back({sample > 0 ? 2 * sample - 1 : 0, std::string(name)});
    }
    return labels;
}

void readGraph(ByteReader& reader, WalkData& walk) {
    const int nodes = reader.u8();
    for (int i = 0; i < nodes; ++i)
        walk.nodes.push_back({reader.s16(), reader.s16()});
    for (int left = reader.u8(); left > 0; --left) {
        const WalkData::Arc arc{reader.u8(), reader.u8(), reader.u8()};
        if (arc.from >= nodes || arc.to >= nodes)
            fail("Invalid arc from waypoint {} to {}: there are {} waypoints", arc.from, arc.to, nodes);
        walk.arcs.push_back(arc);
    }
}

} // namespace

WalkData readWalkData(ByteReader& reader) {
    WalkData walk;
    const int samples = readTracks(reader, {&walk.x, &walk.y, &walk.scale, &walk.rotation});
    readTracks(reader, {&walk.reflectionX, &walk.reflectionY, &walk.reflectionRotation});
    for (auto* labels : {&walk.labelsAt, &walk.labelsLeft, &walk.labelsRight})
        *labels = readLabels(reader, samples);
    readGraph(reader, walk);
    return walk;
}

Ref<PathData> readPathData(ByteReader& reader) {
    auto path = make<PathData>();
    const int samples =
        readTracks(reader, {&path->x, &path->y, &path->scaleX, &path->scaleY, &path->rotation});
    for (const TrackLabel& label : readLabels(reader, samples))
        path->addLabelAt(label.frame, label.name);
    return path;
}

} // namespace q3
