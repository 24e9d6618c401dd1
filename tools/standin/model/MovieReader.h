#pragma once

#include "engine/core/StringMap.h"
#include "manifest/Manifest.h"
#include "model/Movement.h"
#include "model/Movie.h"

namespace q3::standin {

/// Reads a pack's timelines, or its clips, with all the movies written inside them.
class MovieReader {
public:
    MovieReader(Medium medium, const StringMap<Picture>& images, Ground& ground)
        : mMedium(medium), mImages(images), mGround(ground) {}

    /// Every movie comes after those that it holds.
    std::vector<Movie> read(const std::vector<Definition>& definitions);

private:
    /// What a node takes over from those around it.
    struct Setting {
        std::string owner;
        const art::Palette* palette;
    };

    /// A movie or a child before it is placed, with the point that it turns about.
    template <class Thing>
    struct Pivoted {
        Thing thing;
        Point pivot;
    };

    MovieIndex named(const std::string& name, const Node& user);
    MovieIndex finish(Movie movie);

    /// Labels stay `tail` frames away from the end; `frames` is the length of a node that gives none.
    Pivoted<Movie> readBody(const Node& node, Setting setting, Aspect aspect, int frames, int tail);
    Movie readSequence(const Node& node, const Setting& setting, int tail);
    Movie readStates(const Node& node, const Setting& setting);
    Child readChild(const Node& node, const Setting& setting, int frames);
    /// A picture, an image, a text field or another movie by name.
    Pivoted<Child> readContent(const Node& node, const Setting& setting, Overhang overhang);
    Pivoted<Child> readInner(const Node& node, const Setting& setting, Aspect aspect, int frames);

    [[nodiscard]] int outerTail() const { return mMedium == Medium::Clip ? 1 : 0; }

    Medium mMedium;
    const StringMap<Picture>& mImages;
    Ground& mGround;
    StringMap<const Definition*> mDefinitions;
    /// Empty while the movie is being read.
    StringMap<std::optional<MovieIndex>> mIndices;
    std::vector<Movie> mMovies;
};

} // namespace q3::standin
