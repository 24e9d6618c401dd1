#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class Container;
class Image;
} // namespace q3

namespace q3::mloci {

/// The close-up of the old willow (detail vrbaku) over the pond, whose three dials show the pull handles'
/// notches.
class DetailView final : public Feature {
public:
    DetailView(ScriptedScene& scene, Container& view);

    /// Asking to show it while the young willow is bent does nothing.
    void show(bool shown);
    [[nodiscard]] bool shown() const { return mShown; }
    [[nodiscard]] Image& dial(int handle) const { return *mDials.at(handle); }
    void hideCap();

private:
    Ref<Container> mView;
    Ref<Image> mCap;
    std::array<Ref<Image>, 3> mDials;
    TaskHandle mFade;
    bool mShown = false;
};

} // namespace q3::mloci
