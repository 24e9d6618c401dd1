/*
 * Gives the glade's features their shared record, a test for mushrooms still to be gathered, and a
 * helper that places clips.
 */
#include "scenes/home/houbar/Layout.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

StatesHoubar& record() {
    return states().Houbar;
}

bool harvestPending() {
    return record().houbyVyrostly && !record().pozbiralHouby;
}

// Children from that index upward move up by one, which matters to callers with fixed indices.
TimelineMovie& addClip(Container& layer, int index, std::string_view name, Point position) {
    const Ref<TimelineMovie> clip = assets().getMovie(name);
    clip->setPosition(position);
    layer.addChildAt(clip, index);
    sendLabelsToScene(*clip);
    return *clip;
}

} // namespace q3::houbar
