#pragma once

#include "scenes/kit/Feature.h"

namespace q3::mesicek {

enum class View { Surface, Burrow };

/// A feature of one of the two views. The other view is only hidden and some of its clips run on, so each
/// hears labels only while its own view is shown.
class ViewFeature : public Feature {
protected:
    ViewFeature(ScriptedScene& scene, View view) : Feature(scene), mView(view) {}

    [[nodiscard]] bool inView() const;
    void onLabel(const Names& labels, ObjectHandler handler);

private:
    View mView;
};

} // namespace q3::mesicek
