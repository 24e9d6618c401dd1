#pragma once

#include "state/RecordValues.h"
#include "state/UfoState.h"

#include <optional>

namespace q3 {

/// What one save holds, as a plain value. What is absent stays as it was when the save is loaded.
struct SaveGame {
    struct Resume {
        /// The gnome's waypoint, for the title screen.
        int gnomePosition = 0;
        std::optional<double> masterVolume;

        bool operator==(const Resume&) const = default;
    };

    struct Position {
        /// The waypoint that the gnome last stood on.
        int from = 0;
        /// The one that he is walking to, or -1.
        int to = -1;

        bool operator==(const Position&) const = default;
    };

    struct Music {
        std::string name;
        double volume = 1;
        /// In milliseconds.
        double position = 0;

        bool operator==(const Music&) const = default;
    };

    struct SpaceView {
        /// The entry tag, which names the view or the place just left.
        std::string tag;
        UfoState state = UfoState::UFO_DOMOVSKA;

        bool operator==(const SpaceView&) const = default;
    };

    /// A buffer may stop after any command; loading such a one leaves the menu's tabs alone.
    enum class Ending { Marked, Unmarked };

    int picture = 0;
    /// A name in the level table.
    std::string level;
    /// A running count of the player's own saves.
    std::optional<int> saveNumber;
    std::optional<Resume> resume;
    std::vector<RecordValues> records;
    std::optional<Position> position;
    std::optional<Music> music;
    std::vector<std::string> items;
    std::vector<std::string> achievements;
    /// Milliseconds played.
    std::optional<double> gameTime;
    std::optional<SpaceView> space;
    Ending ending = Ending::Marked;

    bool operator==(const SaveGame&) const = default;
};

} // namespace q3
