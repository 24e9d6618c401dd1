#pragma once

#include "art/Dice.h"
#include "art/Pen.h"
#include "art/Shapes.h"

#include <span>

namespace q3::art {

/// The pen that one shape draws with, and all it may know of what was asked for.
class Sketch : public Pen {
public:
    Sketch(const Pen& pen, const Palette& palette, const ShapeOptions& asked, Size size, int chosenForm,
           Dice dice)
        : Pen(pen), world(palette), options(asked), w(size.width), h(size.height), form(chosenForm),
          mDice(dice) {}

    [[nodiscard]] Colour main(Colour usual) const { return options.colour.value_or(usual); }
    [[nodiscard]] Colour trim(Colour usual) const { return options.trim.value_or(usual); }
    [[nodiscard]] double thickness(double usual) const {
        return options.thickness > 0 ? options.thickness : usual;
    }
    [[nodiscard]] double shortSide() const { return w < h ? w : h; }
    /// The points that were given, or else `usual`.
    [[nodiscard]] Contour course(const Contour& usual) const {
        return options.points.empty() ? usual : options.points;
    }
    /// Use it once in a statement: the order in which arguments are worked out differs between compilers.
    double random(double low, double high) { return mDice.between(low, high); }
    Point randomIn(const Rect& box) { return {random(box.x, box.right()), random(box.y, box.bottom())}; }
    /// Writes the shape's text.
    void words(Colour colour, const Rect& box, Setting setting = Setting::Label) {
        constexpr double kLargestProse = 40;
        const double usual = setting == Setting::Prose ? kLargestProse : box.height * zoom();
        text(colour, options.text, box, options.textSize > 0 ? options.textSize : usual, setting);
    }

    const Palette& world;
    const ShapeOptions& options;
    /// The box to draw in.
    const double w;
    const double h;
    /// The variant, wrapped to the number of forms that the shape has.
    const int form;

private:
    Dice mDice;
};

enum Sizing {
    Stretched, ///< Drawn at its natural size and stretched over the box.
    Fitted,    ///< Drawn at the size of the box: corners, rungs and planks keep their measure.
    Flat,      ///< Fitted and without a shadow.
};

struct Shape {
    std::string_view name;
    void (*draw)(Sketch&);
    Size natural;
    int forms = 1;
    Sizing sizing = Stretched;
};

std::span<const Shape> basicShapes();
std::span<const Shape> landShapes();
std::span<const Shape> skyShapes();
std::span<const Shape> plantShapes();
std::span<const Shape> buildingShapes();
std::span<const Shape> thingShapes();
std::span<const Shape> machineShapes();
std::span<const Shape> folkShapes();
std::span<const Shape> beastShapes();
std::span<const Shape> critterShapes();
std::span<const Shape> itemShapes();
std::span<const Shape> interfaceShapes();

/// Every shape, theme by theme.
const std::vector<Shape>& allShapes();

} // namespace q3::art
