#pragma once

#include "engine/audio/Sound.h"
#include "engine/clips/ClipFile.h"

#include <span>
#include <string_view>

namespace q3 {

class Bitmap;
class ClipPainter;

/// A movie of a clip file. It never runs by itself: its user sends it from frame to frame and draws it.
/// As an `Audible` it has the volume of its own sounds and of its children's.
class VectorClip final : public Audible {
public:
    /// What the clips of one file share.
    struct Library {
        std::vector<clip::Symbol> symbols;
        std::vector<Ref<Sound>> sounds;
    };

    /// The named movies of a file that `clip::readFile` gave, each on its frame 1.
    static std::vector<Ref<VectorClip>> load(clip::File file);

    VectorClip(std::shared_ptr<const Library> library, const clip::Movie& movie, std::string_view name);
    ~VectorClip() override;

    [[nodiscard]] std::string_view name() const { return mName; }
    [[nodiscard]] int totalFrames() const { return mMovie.frameCount; }
    /// From 1.
    [[nodiscard]] int currentFrame() const { return mFrame; }

    [[nodiscard]] std::span<const clip::Label> labels() const { return mMovie.labels; }
    /// 0 for a label that the clip lacks.
    [[nodiscard]] int frameOfLabel(std::string_view label) const;
    /// The label that stands on that very frame, or "".
    [[nodiscard]] std::string_view labelAt(int frame) const;
    /// The label in force: the last one at or before the current frame, or "".
    [[nodiscard]] std::string_view currentLabel() const;

    /// A frame that the clip lacks gives its first or last.
    void gotoAndStop(int frame);
    /// Throws for a label that the clip lacks.
    void gotoAndStop(std::string_view label);
    /// Makes the clip and all inside it as new: frame 1, no endless sound, full volume, the stored alphas and
    /// texts.
    void reset();

    /// The child clip of that name, also while it is not on show; empty when there is none.
    [[nodiscard]] Ref<VectorClip> child(std::string_view name) const;
    /// Replaces the alpha that the parent's frames give this clip.
    void setAlpha(double alpha) { mAlpha = alpha; }
    /// Both throw when no text field among the clip's own children has that name.
    [[nodiscard]] const std::string& text(std::string_view field) const;
    void setText(std::string_view field, std::string_view text);

    [[nodiscard]] double volume() const override { return mVolume; }
    void setVolume(double volume) override;

    /// Paints the current frame, smoothed, over what the bitmap holds.
    void draw(Bitmap& bitmap, const Matrix& matrix = {}) const;

private:
    /// What can change of one child.
    struct ChildState {
        Ref<VectorClip> clip;
        std::optional<std::string> text;
    };

    struct CueState {
        bool reached = false;
        Ref<SoundChannel> channel;
    };

    [[nodiscard]] const clip::Symbol& symbolOf(const clip::Child& child) const;
    [[nodiscard]] std::size_t indexOfField(std::string_view name) const;
    [[nodiscard]] const std::string& textOf(std::size_t index) const;
    void moveChildrenAlong();
    void updateCues();
    void leaveCue(std::size_t index);
    void leaveAllCues();
    void paint(ClipPainter& painter, const clip::Pose& pose) const;

    std::shared_ptr<const Library> mLibrary;
    const clip::Movie& mMovie;
    std::string_view mName;            ///< points into the library
    std::vector<ChildState> mChildren; ///< in step with the movie's
    std::vector<CueState> mCues;       ///< likewise
    int mFrame = 1;
    std::optional<double> mAlpha;
    double mVolume = 1;
};

} // namespace q3
