#pragma once

#include "art/Drawing.h"
#include "art/Lettering.h"
#include "engine/core/Angle.h"

#include <functional>
#include <string_view>

namespace q3::art {

/// Cuts pieces of paper and lays them on one another. Angles are in degrees, clockwise.
class Pen {
public:
    /// `shadowDepth` is in the finished drawing's units; at 0 nothing casts a shadow.
    Pen(const Matrix& matrix, double shadowDepth) : mMatrix(matrix), mShadowDepth(shadowDepth) {}

    /// Paths are written as `parsePath` reads them. A contour that runs against the first cuts a hole in it.
    void fill(Colour colour, std::string_view path);
    void fill(Colour colour, const Contour& contour) { add(colour, {contour}); }
    void stroke(Colour colour, double width, std::string_view path);
    void stroke(Colour colour, double width, const Contour& course);
    void disc(Colour colour, double x, double y, double radius) { oval(colour, x, y, radius, radius); }
    void oval(Colour colour, double x, double y, double rx, double ry, double angle = 0);
    void box(Colour colour, double x, double y, double width, double height, double radius = 0);
    /// The band lies inside the radii.
    void ring(Colour colour, double x, double y, double rx, double ry, double band);
    /// The band lies inside the box.
    void frame(Colour colour, const Rect& box, double radius, double band);
    void limb(Colour colour, Point from, double fromRadius, Point to, double toRadius);
    /// A shape pointed at both ends.
    void leaf(Colour colour, Point from, Point to, double width);
    void star(Colour colour, double x, double y, double radius, double innerRadius, int points);
    /// Discs given as "x y radius" one after another.
    void dots(Colour colour, std::initializer_list<double> discs);
    /// Fades from the colour at the centre to nothing at the radius.
    void glow(Colour colour, double x, double y, double radius);
    /// Looks to the left.
    void eye(double x, double y, double radius);
    /// Words are neither stretched nor mirrored.
    void text(Colour colour, std::string_view words, const Rect& box, double size,
              Setting setting = Setting::Label);

    /// Starts a new layer of paper, which casts its shadow on those before it.
    void lift();
    /// What `draw` draws is scaled and turned about its origin, and that put at (x, y).
    void at(double x, double y, double scale, double angle, const std::function<void()>& draw);
    void transformed(const Matrix& matrix, const std::function<void()>& draw);
    /// What `draw` draws is cut to the oval.
    void within(double x, double y, double rx, double ry, const std::function<void()>& draw);

    [[nodiscard]] double zoom() const;
    [[nodiscard]] Drawing finish();

private:
    void add(Colour colour, std::vector<Contour> contours);

    Matrix mMatrix;
    double mShadowDepth;
    Contour mWindow;
    Drawing mDone;
    Drawing mLayer;
    Patch mSilhouette;
};

} // namespace q3::art
