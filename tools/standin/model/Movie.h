#pragma once

#include "model/Frames.h"
#include "model/Picture.h"

#include <variant>

namespace q3::standin {

/// What a timeline and a vector clip have in common; the two differ only in how they are stored and played.
enum class Medium { Timeline, Clip };

struct Artwork {
    art::Drawing drawing;
    Rect extent;
    bool mesh = false;
};

struct ImageName {
    std::string name;
};

/// An index into the list of movies.
struct MovieIndex {
    std::size_t index = 0;
};

struct TextField {
    Rect box;
    std::string text;
    double size = 0;
    art::Colour colour;
};

struct Placement {
    Matrix matrix;
    double alpha = 1;
};

struct Child {
    std::variant<Artwork, ImageName, MovieIndex, TextField> content;
    Node source;
    std::string name;
    Span span;
    /// One for each frame of the span.
    std::vector<Placement> placements;
    /// The eight numbers of a colour transform, or none.
    std::vector<double> transform;
};

struct Cue {
    int frame = 1;
    std::string sound;
    std::string group;
    /// The highest number of a variant family.
    std::optional<int> variants;
    int loops = 0;
    double left = 1;
    double right = 1;
    Node source;
};

struct Event {
    enum class Kind { Stop, Release, Touchable, Hide, Show, Fps, FpsRange, SlowFps };

    int frame = 1;
    Kind kind = Kind::Stop;
    std::vector<int> operands;
};

struct Movie {
    std::string name;
    Node source;
    /// Written inside another movie: its name only tells it apart.
    bool inner = false;
    int frames = 1;
    bool quiet = false;
    /// Bottom first.
    std::vector<Child> children;
    std::vector<Label> labels;
    std::vector<Label> marks;
    std::vector<Cue> cues;
    std::vector<Event> events;

    /// Labels and marks together, by rising frame.
    [[nodiscard]] std::vector<Label> allLabels() const;
    /// Takes over all of `part`, whose first frame becomes frame `start`.
    void absorb(Movie part, int start);
    /// Fails for a label that playing can never deliver.
    void checkLabels(Medium medium) const;
};

} // namespace q3::standin
