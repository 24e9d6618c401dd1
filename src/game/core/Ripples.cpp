/*
 * Keeps a list of markers that are found by name. Adding one starts or redirects its growth,
 * removing one fades it out, and only the end of that fade drops it from the list. Until then it
 * can still be found and revived. The owner has to call `turn` each frame to keep the circles
 * moving.
 */
#include "game/core/Ripples.h"

#include "assets/Assets.h"
#include "engine/time/Tween.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kTurnPerFrame = 0.005;
constexpr double kGrowSeconds = 2;
constexpr double kFadeSeconds = 1;
constexpr double kFadeSwell = 1.2;

} // namespace

Ripples::Ripples(Scope& owner) : mScope(owner) {}

Ripples::~Ripples() = default;

void Ripples::addKruh(Container& target, Point position, std::string_view name, double scale, double alpha) {
    Ref<TimelineMovie> marker = getKruh(name);
    if (!marker) {
        marker = assets().getMovie("ZvukKruhy");
        marker->setScale(0);
        marker->setAlpha(0);
        // A marker that was disposed with its layer may come back from the pool while it is still listed.
        std::erase(mKruhy, marker);
        mKruhy.push_back(marker);
    }
    // Also cancels a fade-out with its end, which would dispose the marker. A marker found in the
    // list keeps its scale and alpha, so it grows on from there.
    marker->removeTweens();
    marker->setBlendMode(BlendMode::Screen);
    marker->setPosition(position);
    marker->setName(name);
    marker->play();
    target.addChild(marker);
    tween(mScope, *marker, kGrowSeconds).scale(scale).alpha(alpha).ease(Ease::Out);
}

void Ripples::removeKruh(std::string_view name) {
    const Ref<TimelineMovie> marker = getKruh(name);
    if (!marker)
        return;
    marker->removeTweens();
    // Swells while it fades: a marker at scale 0.5 ends at 0.6.
    tween(mScope, *marker, kFadeSeconds)
        .scale(marker->scaleX() * kFadeSwell)
        .alpha(0)
        .ease(Ease::In)
        .then([this, marker] {
            std::erase(mKruhy, marker);
            marker->removeAndDispose();
        });
}

TimelineMovie* Ripples::getKruh(std::string_view name) const {
    const auto found =
        std::ranges::find_if(mKruhy, [&](const auto& marker) { return marker->name() == name; });
    return found == mKruhy.end() ? nullptr : found->get();
}

void Ripples::turn() {
    for (const auto& marker : mKruhy)
        marker->setRotation(marker->rotation() + kTurnPerFrame);
}

void Ripples::clear() {
    // The list is emptied first, so nothing done during disposal can change what is being looped
    // over.
    for (const auto& marker : std::exchange(mKruhy, {}))
        marker->removeAndDispose();
}

} // namespace q3
