#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
}

namespace q3::mravenecnik {

/// The ten flies (mouchy) on the heap of droppings: each sits, now and then flies a round and lands again,
/// and all that sit fly off when the heap is disturbed. Perched fly i and flying fly i are the same fly.
class Flies final : public Feature {
public:
    explicit Flies(ScriptedScene& scene);
    ~Flies() override;

    /// Scares the perched flies; `silence` scales the sound of their going.
    void scare(double silence);

private:
    [[nodiscard]] int indexOf(const DisplayObject* clip, const Container* holder) const;
    [[nodiscard]] TimelineMovie* perched(int index) const;
    [[nodiscard]] TimelineMovie* flying(int index) const;
    static void buzz(std::string_view family, int count, double silence, int& last);

    Ref<Container> mPerched;
    Ref<Container> mFlying;
    int mLastLong = -1;
    int mLastShort = -1;
};

} // namespace q3::mravenecnik
