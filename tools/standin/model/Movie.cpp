/*
 * Joins movies and checks that their labels can be delivered. absorb() moves the contents of one
 * movie to a place in another but leaves `frames` as it is, so the caller must set the length.
 * checkLabels() needs a movie whose length and events are complete.
 */
#include "model/Movie.h"

#include <algorithm>

namespace q3::standin {
namespace {

template <class Timed>
void append(std::vector<Timed>& list, std::vector<Timed>& more, int shift) {
    for (Timed& item : more) {
        item.frame += shift;
        list.push_back(std::move(item));
    }
}

} // namespace

std::vector<Label> Movie::allLabels() const {
    std::vector<Label> all = marks;
    all.insert(all.end(), labels.begin(), labels.end());
    // Stable, so that marks stay before labels on the same frame.
    std::ranges::stable_sort(all, {}, &Label::frame);
    return all;
}

void Movie::absorb(Movie part, int start) {
    const int shift = start - 1;
    for (Child& child : part.children) {
        // Placements count from the span's first frame and need no shift.
        child.span = {child.span.first + shift, child.span.last + shift};
        children.push_back(std::move(child));
    }
    append(labels, part.labels, shift);
    append(marks, part.marks, shift);
    append(cues, part.cues, shift);
    append(events, part.events, shift);
}

void Movie::checkLabels(Medium medium) const {
    // Marks count here too, but the checks below leave them out, so a mark may stand where the
    // movie stops.
    checkOneLabelPerFrame(allLabels());
    for (const Label& label : labels) {
        const auto refuse = [&](std::string_view reason) {
            label.source.fail("label '{}' on frame {} is never delivered: {}", label.name, label.frame,
                              reason);
        };
        if (frames == 1)
            refuse("no frame comes after it");
        if (medium == Medium::Clip && (label.frame == 1 || label.frame == frames))
            refuse("it is the clip's first or last frame");
        for (const Event& event : events)
            if (event.frame == label.frame &&
                (event.kind == Event::Kind::Stop || event.kind == Event::Kind::Release))
                refuse("the movie stops there");
    }
}

} // namespace q3::standin
