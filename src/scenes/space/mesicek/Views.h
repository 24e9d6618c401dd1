#pragma once

#include "scenes/space/mesicek/ViewFeature.h"

namespace q3::mesicek {

/// The switch between the surface and the burrow. Each sets itself up by the entry tag.
class Views final : public Feature {
public:
    using Feature::Feature;

    void start();
    [[nodiscard]] View shown() const { return mShown; }

    /// Switches to the other view at the end of a fade to black.
    void fadeOver(double seconds, std::string_view tag);
    /// Switches to it at once.
    void cutOver(std::string_view tag);

private:
    void onChangeScene();
    void goDown();
    void goUp();

    View mShown = View::Surface;
    TaskHandle mSwitch;
};

} // namespace q3::mesicek
