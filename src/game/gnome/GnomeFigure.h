#pragma once

#include "game/gnome/Reflection.h"
#include "state/Directions.h"

namespace q3 {

struct GnomeParts;

/// The gnome's sprite sheets (fletna: flute, zare: glow).
namespace gnome_sheet {
inline constexpr std::string_view kMain = "Skritek";
inline constexpr std::string_view kSecond = "Skritek2";
inline constexpr std::string_view kFlute = "Fletna";
inline constexpr std::string_view kGlowingFlute = "FletnaZare";
} // namespace gnome_sheet

/// What is seen of the gnome: the sprite of his current sheet, and its reflection.
/// From `release` to the next `init` there is no sprite, and nothing here has any effect.
class GnomeFigure {
public:
    explicit GnomeFigure(GnomeParts& gnome) : mGnome(gnome) {}

    void init();
    void release();

    void play(std::string_view label, std::string_view sheet, double fps);
    /// Within the current sheet.
    void jumpTo(std::string_view label);
    void setFps(double fps);
    void stop();
    void stopAtFirstFrame();
    /// Counts every `play` and `stop`, to tell whether a scene's callback has taken the sprite over.
    [[nodiscard]] unsigned cueCount() const { return mCueCount; }
    [[nodiscard]] std::string sheet() const { return mSprite ? mSprite->id() : std::string(); }
    [[nodiscard]] bool lastLabelWas(std::string_view label) const;

    void place(Point position, double scale);
    [[nodiscard]] Point position() const { return mSprite ? mSprite->position() : Point(); }
    [[nodiscard]] double scale() const { return mSprite ? mSprite->scaleY() : 0; }
    /// The sheets show him facing left, 1; -1 mirrors them.
    [[nodiscard]] int facing() const { return mFacing; }
    void face(int direction);
    void turnRound() { face(-mFacing); }

    [[nodiscard]] double rotation() const { return mSprite ? mSprite->rotation() : 0; }
    void setRotation(double radians);
    void easeRotation(double radians, double seconds);
    void stopEasing() { mEasing.cancel(); }

    [[nodiscard]] Color color() const { return mColor; }
    void setColor(Color color);

    [[nodiscard]] const Ref<TextureAnim>& sprite() const { return mSprite; }
    [[nodiscard]] Reflection& reflection() { return mReflection; }

private:
    void takeSprite(std::string_view sheet);

    GnomeParts& mGnome;
    Ref<TextureAnim> mSprite;
    Reflection mReflection;
    TaskHandle mEasing;
    Color mColor = kWhite;
    int mFacing = Directions::DIRECTION_RIGHT;
    unsigned mCueCount = 0;
};

} // namespace q3
