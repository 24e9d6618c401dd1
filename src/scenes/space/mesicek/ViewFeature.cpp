/*
 * Wraps label handlers so that they ask which view is shown when the label fires, not when they
 * are registered.
 */
#include "scenes/space/mesicek/ViewFeature.h"

#include "scenes/space/mesicek/Views.h"

namespace q3::mesicek {

bool ViewFeature::inView() const {
    return feature<Views>().shown() == mView;
}

void ViewFeature::onLabel(const Names& labels, ObjectHandler handler) {
    handler.call = [this, answer = handler.call](DisplayObject* sender) {
        if (inView())
            answer(sender);
    };
    Feature::onLabel(labels, handler);
}

} // namespace q3::mesicek
