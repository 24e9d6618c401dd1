#pragma once

#include "scenes/kit/Feature.h"

namespace q3::mravenecnik {

/// Where the gnome is drawn among the garden's things: in front of the heap of droppings (bobky), or behind
/// the basket standing beside it.
class Depth final : public Feature {
public:
    explicit Depth(ScriptedScene& scene);
    ~Depth() override;

    void inFrontOfDroppings() const;
    void behindDroppings() const;
    void behindBasket() const;

private:
    void put(const Ref<DisplayObject>& anchor, int steps) const;

    Ref<DisplayObject> mDroppings;
    Ref<DisplayObject> mBasket;
};

} // namespace q3::mravenecnik
