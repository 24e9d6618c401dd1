/*
 * Packs movies into one clip file and embeds it in the output as a single sized command. A builder
 * takes the movies in order and turns each child into a symbol index, appending the symbol if it
 * is new. Shapes and sounds are shared across all the movies, by fingerprint and by id. A movie's
 * own symbol follows those of its children, so inner movies have to be added before the movies
 * that hold them.
 */
#include "pack/Clips.h"

#include "engine/clips/ClipFile.h"
#include "pack/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace q3::standin {
namespace {

// Shifts the channels in from alpha down to blue, so opaque red gives 0xFFFF0000. Clamping keeps a
// channel beyond 1 from spilling into its neighbour.
clip::Argb argb(art::Colour colour) {
    clip::Argb packed = 0;
    for (const double channel : {colour.a, colour.r, colour.g, colour.b})
        packed = packed << 8 | static_cast<clip::Argb>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    return packed;
}

/// The last pose holds, so repeats of it are left out.
std::vector<clip::Pose> posesOf(const Child& child) {
    // Poses A, B, B, B shrink to A, B, while repeats before the end stay, as they carry the
    // timing. Alphas are compared after clamping, so 1.2 and 1 count as equal. A single pose is
    // always kept.
    std::vector<clip::Pose> poses;
    poses.reserve(child.placements.size());
    for (const auto& [matrix, alpha] : child.placements)
        poses.push_back({matrix, std::clamp(alpha, 0.0, 1.0)});
    while (poses.size() > 1 && poses.back().matrix == poses.end()[-2].matrix &&
           poses.back().alpha == poses.end()[-2].alpha)
        poses.pop_back();
    return poses;
}

class ClipFileBuilder {
public:
    explicit ClipFileBuilder(const SoundBank& sounds) : mSounds(sounds) {}

    void add(const Movie& movie) {
        clip::Movie clip{movie.inner ? "" : movie.name, movie.frames};
        for (const Child& child : movie.children)
            clip.children.push_back(
                {child.name, symbolOf(child), child.span.first, child.span.last, posesOf(child)});
        for (const Label& label : movie.allLabels())
            clip.labels.push_back({label.frame, label.name});
        for (const Cue& cue : movie.cues) {
            // The number of loops is not kept. In a movie of 40 frames, a cue on frame 5 with 2
            // loops repeats from 5 to 40, and one with 1 loop is written as 5 to 5 and plays once.
            const bool endless = cue.loops > 1;
            clip.cues.push_back({soundOf(cue), cue.frame, endless ? movie.frames : cue.frame,
                                 endless ? clip::Repeat::Forever : clip::Repeat::Once});
        }
        // Adds one entry per movie, so that a movie's position in the list finds its symbol. The
        // two numbers differ as soon as shapes or texts come in between.
        mMovieSymbols.push_back(append(std::move(clip)));
    }

    [[nodiscard]] const clip::File& file() const { return mFile; }

private:
    std::uint32_t append(clip::Symbol symbol) {
        mFile.symbols.push_back(std::move(symbol));
        return mFile.symbols.size() - 1;
    }

    std::uint32_t symbolOf(const Child& child) {
        if (const auto* movie = std::get_if<MovieIndex>(&child.content))
            return mMovieSymbols[movie->index];
        // Text fields are not shared: each use appends a symbol of its own.
        if (const auto* field = std::get_if<TextField>(&child.content))
            return append(clip::TextField{field->box, field->text, field->size, argb(field->colour)});
        const art::Drawing& drawing = std::get<Artwork>(child.content).drawing;
        // The extent is left out of the key, so artworks that differ only in extent share a shape.
        // A new entry holds 0 until the shape has been appended below.
        const auto [known, added] = mShapeSymbols.try_emplace(fingerprint(drawing));
        if (added) {
            clip::Shape shape;
            for (const art::Patch& patch : drawing.patches)
                shape.fills.push_back({patch.contours, argb(patch.colour)});
            known->second = append(std::move(shape));
        }
        return known->second;
    }

    std::uint32_t soundOf(const Cue& cue) {
        const SoundBank::Sound* sound = cue.variants ? nullptr : mSounds.find(cue.sound, cue.source);
        if (!sound)
            cue.source.fail(
                "a clip carries its sounds with it, so it can play only single sounds of its own pack");
        // The size before the append is the index that the new sound will get. A known sound keeps
        // its old index, and its data is stored once.
        const auto [known, added] = mSoundIndices.try_emplace(sound->id, mFile.sounds.size());
        if (added)
            mFile.sounds.push_back(sound->mp3);
        return known->second;
    }

    const SoundBank& mSounds;
    clip::File mFile;
    std::vector<std::uint32_t> mMovieSymbols;
    std::map<std::size_t, std::uint32_t> mShapeSymbols;
    std::map<std::uint16_t, std::uint32_t> mSoundIndices;
};

} // namespace

void writeClips(const std::string& pack, const std::vector<Movie>& movies, const SoundBank& sounds,
                ByteWriter& out) {
    // Without movies no command is written, and `back()` below relies on there being one.
    if (movies.empty())
        return;
    ClipFileBuilder builder(sounds);
    for (const Movie& movie : movies)
        builder.add(movie);
    const Bytes file = movies.back().source.blame([&] { return clip::writeFile(builder.file()); });
    putSized(put(out, Command::LoadClips).text(pack), file);
}

} // namespace q3::standin
