#pragma once

#include "scenes/kit/Feature.h"

#include <deque>

namespace q3::chram {

class Props;
class Views;

/// The basket of droppings from the anthill. While he carries it, a movie of whole passages stands in for
/// the gnome, who waits invisible on the waypoint graph; a queue chains the passages.
class Basket final : public Feature {
public:
    Basket(ScriptedScene& scene, Props& props, Views& views);

    /// While the basket gnome is there.
    [[nodiscard]] static bool exists();
    [[nodiscard]] bool atStove() const;
    /// Sets him up again from the saved frame.
    void restore();
    /// Takes him toward the hotspot, then hands back to the gnome, who walks on to -`cont`.
    void route(std::string_view hotspot, int cont);
    /// A walk touch while he carries the basket.
    void walkTouch(std::string_view hotspot, int waypoint);
    void touchStove();
    void emptyIntoStove();

private:
    void show(int frame);
    void handBack(int frame);
    void advance();
    void atHatchSide();
    void takeBasket(int waypoint);
    void touchBasket();
    void goDown();
    void hideGnome();
    [[nodiscard]] int frame() const;

    Props& mProps;
    Views& mViews;
    std::deque<int> mQueue;
};

} // namespace q3::chram
