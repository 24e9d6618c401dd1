#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class ClipSlot;
}

namespace q3::spodek2 {

/// Monkey 1 (opicak), asleep in the left tub. A touch wakes it; it looks about and falls asleep again.
class SleepyMonkey final : public Feature {
public:
    explicit SleepyMonkey(ScriptedScene& scene);

    void show(std::string_view clip);

private:
    void wake();

    Ref<ClipSlot> mSlot;
};

} // namespace q3::spodek2
