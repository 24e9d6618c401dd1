#include "scenes/kit/FluteSpot.h"

#include "game/core/Scene.h"
#include "game/core/Sensors.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "scenes/kit/Drop.h"
#include "scenes/kit/Services.h"
#include "state/States.h"

#include <algorithm>

namespace q3 {

FluteSpot::FluteSpot(Scene& scene, Container& layer, bool& heard, FluteSite site)
    : mScene(scene), mLayer(layer), mHeard(heard), mSite(std::move(site)) {}

FluteSpot::~FluteSpot() = default;

void FluteSpot::open() {
    addMarker();
    setHotspotsEnabled(true);
}

void FluteSpot::close() {
    removeMarker();
    setHotspotsEnabled(false);
}

void FluteSpot::addMarker(double scale) {
    mScene.ripples().addKruh(*mLayer, mSite.at, mSite.marker, scale, mSite.alpha);
}

void FluteSpot::removeMarker() {
    mScene.ripples().removeKruh(mSite.marker);
}

bool FluteSpot::marked() const {
    return mScene.ripples().getKruh(mSite.marker) != nullptr;
}

bool FluteSpot::available() const {
    return marked() &&
           std::ranges::all_of(mSite.hotspots, [](std::string_view name) { return hotspot(name).enabled(); });
}

void FluteSpot::learn() {
    mHeard = true;
    fletna().setGlow();
}

void FluteSpot::glowIfHeard() const {
    if (mHeard)
        fletna().setGlow();
}

void FluteSpot::endTutorial() {
    states().Domek.tutorial = StatesDomek::kTutorialOver;
}

bool FluteSpot::take(const Drop& drop) const {
    const bool onSpot =
        std::ranges::any_of(mSite.hotspots, [&](std::string_view name) { return drop.on(name); });
    if (!onSpot && !drop.onGnome())
        return false;
    return available() ? use() : refuse();
}

bool FluteSpot::use() const {
    return gnome().flueteStandingAt(mSite.waypoint, mHeard);
}

bool FluteSpot::refuse() {
    gnome().ne();
    inventory().releaseFletna();
    return true;
}

void FluteSpot::begin(Bar bar) {
    close();
    if (bar == Bar::HeldHidden)
        inventory().isHiddenRequired = true;
    gnome().setEnabled(false);
    mScene.camera().setZoomEnabled(false);
}

void FluteSpot::finish() {
    gnome().setEnabled(true);
    mScene.camera().setZoomEnabled(true);
    inventory().show(Motion::Animated, Showing::Forced);
}

void FluteSpot::setHotspotsEnabled(bool enabled) const {
    for (const std::string_view name : mSite.hotspots)
        sensors().setSensorEnabled(name, enabled);
}

} // namespace q3
