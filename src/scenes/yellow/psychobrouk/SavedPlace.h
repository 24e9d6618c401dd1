#pragma once

namespace q3::psychobrouk {

/// The stretch that the gnome was on when the game was saved: from one waypoint to the next.
struct Stretch {
    int from = 0;
    int to = 0;

    friend bool operator==(const Stretch&, const Stretch&) = default;
};

/// Where a saved gnome goes on from. One saved on a ladder, in the drop or in a passage where he is out of
/// sight comes back at its nearer end, walking on where he was bound; one saved in the cook's house comes out
/// at the cord; one saved without a place starts at the left edge. A `to` of -1 (he had not walked since the
/// last load) means `from`.
[[nodiscard]] Stretch resumedStretch(Stretch saved);

} // namespace q3::psychobrouk
