#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class TimelineMovie;
}

namespace q3::mravenecnik {

/// The three swallows (vlastovky) of the nest under the ledge, which fly between the nest, the heap of
/// droppings and a branch, and the flies on the heap. Touches on the nest, the branch, the heap and the
/// basket scare them.
class Swallows final : public Feature {
public:
    explicit Swallows(ScriptedScene& scene);
    ~Swallows() override;

    /// Moves on what sits on the droppings; the flies go at full volume after a touch.
    void scareFromDroppings(bool touched = false);

private:
    [[nodiscard]] TimelineMovie* swallow(int number) const;
    [[nodiscard]] bool inNest(int number) const;
    [[nodiscard]] bool shows(int number, std::initializer_list<int> frames) const;
    void moveOnIf(int number, std::initializer_list<int> frames) const;
    void flush(int number) const;
    void tapNest(double x) const;
    void leaveBranch() const;
    void addIdleLabels();

    std::array<Ref<TimelineMovie>, 3> mSwallows;
};

} // namespace q3::mravenecnik
