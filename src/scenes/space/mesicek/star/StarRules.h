#pragma once

#include <array>
#include <optional>
#include <vector>

namespace q3 {
class Random;
} // namespace q3

namespace q3::mesicek {

enum class Cell { White, Dark };

/// The star's puzzle: fifteen cells on five arms, to be made all white and three to an arm. The centre eats
/// the innermost cell of one arm and spits it, white, into another.
class StarRules {
public:
    static constexpr int kArms = 5;
    static constexpr int kCellsPerArm = 3;
    /// From the centre outward.
    using Arm = std::vector<Cell>;

    /// Three cells to an arm, one or two of them dark.
    explicit StarRules(Random& random);

    [[nodiscard]] const Arm& arm(int id) const { return mArms.at(static_cast<std::size_t>(id)); }
    [[nodiscard]] int count(int id) const { return static_cast<int>(arm(id).size()); }
    [[nodiscard]] std::optional<Cell> mouth() const { return mMouth; }
    [[nodiscard]] bool solved() const;

    /// With an empty mouth, from an arm that has a cell.
    void eat(int id);
    /// With a full mouth.
    void spit(int id);

    /// An arm holds four cells: a fifth pushes the outermost off. Returns the arm that this one flies to.
    [[nodiscard]] int flyOff(int id, Random& random);
    /// The flying cell has arrived, dark whatever it was before.
    void land(int id) { cellsOf(id).push_back(Cell::Dark); }

private:
    Arm& cellsOf(int id) { return mArms.at(static_cast<std::size_t>(id)); }

    std::array<Arm, kArms> mArms;
    std::optional<Cell> mMouth;
};

} // namespace q3::mesicek
