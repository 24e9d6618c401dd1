#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/zelvak/Layout.h"
#include "scenes/yellow/zelvak/Shell.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::zelvak {

/// The turtle (zelva) on its hole: its animations, one at a time, and the shell that they show. It falls
/// asleep, backs off the hole and comes back as the shell's combinations ask.
class Turtle final : public Feature, public ShellOwner {
public:
    explicit Turtle(ScriptedScene& scene);
    ~Turtle() override;

    /// Goes on top of `layer`, with the animation of its state.
    void addTo(Container& layer);
    /// Shows this animation in place of the one before, with the shell touchable again.
    void replaceZelvaAnim(std::string_view name);
    /// Shows the animation of the saved state at rest.
    void showState();
    [[nodiscard]] Shell& shell() const { return *mShell; }

    [[nodiscard]] static TurtleState state();
    static void setState(TurtleState state);

    [[nodiscard]] bool isCurrentScene() const override;
    void codeEntered(Shell& shell) override;
    void codeFollowUp() override;
    void allPressed() override;

private:
    void addLabels();

    Ref<Shell> mShell;
    /// Holds the current animation and nothing else.
    Ref<Container> mZelva = make<Container>();
    /// The current animation, while it is a movie.
    Ref<TimelineMovie> animZelva;
};

} // namespace q3::zelvak
