#pragma once

#include <array>
#include <string_view>

namespace q3::konstrukter {

/// One of the four things that the cockpit is made of, with its flags in the game's records.
struct VesselPart {
    /// Ends the names of its clips and labels.
    std::string_view suffix;
    /// Its picture in the inventor's checklist.
    std::string_view picture;
    bool& carried;
    bool& taken;
};

/// The parts' places in `vesselParts`.
enum PartIndex { Bathtub, Stool, Controller, CutBottle };

/// In the order in which they are delivered when several are carried.
[[nodiscard]] std::array<VesselPart, 4> vesselParts();
/// A part that is being carried counts.
[[nodiscard]] bool hasAllComponents();

} // namespace q3::konstrukter
