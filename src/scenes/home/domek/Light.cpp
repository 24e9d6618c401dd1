/*
 * Keeps the pictures of the bedroom in step with the saved state of the light. svetlo() stores the
 * state first, because showPair() and updateBook() read it from there. The duvet is either the
 * house's own pair or one inside the gnome's clip, and mClipDuvet tells which of them the switch
 * has to reach.
 */
#include "scenes/home/domek/Light.h"

#include "scenes/home/domek/House.h"
#include "scenes/kit/DirectSound.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::domek {

Light::Light(ScriptedScene& scene, House& house) : Feature(scene), mHouse(house) {
    onPress("Zarovka", [this] { toggle(); });
    onPlaced("Perina", [this](DisplayObject& duvet) {
        // A duvet is placed anew with its clip, so it has to take on the present light at once.
        mClipDuvet = duvet;
        duvet.setVisible(states().Domek.sviti);
    });
}

void Light::svetlo(bool on) {
    states().Domek.sviti = on;
    // No dark picture is hidden for these two: "CeloPostelA" stays visible beneath its lit one.
    mHouse.picture("LozniceB").setVisible(on);
    mHouse.picture("CeloPostelB").setVisible(on);
    showPair("Polstarek");
    showPair("KrytkaZebrik1Patro");
    // Showing the house's pair while the clip has its own duvet on the stage would draw two of
    // them.
    if (mClipDuvet && mClipDuvet->onStage())
        mClipDuvet->setVisible(on);
    else
        showDuvet();
    updateBook();
}

void Light::toggle() {
    svetlo(!states().Domek.sviti);
    playDirectly("Domek/ZarovkaClick01");
}

void Light::hideDuvet() {
    mHouse.picture("PerinaA").setVisible(false);
    mHouse.picture("PerinaB").setVisible(false);
}

void Light::showDuvet() {
    // The clip's duvet is forgotten, so that the switch works on the house's pair again.
    mClipDuvet = nullptr;
    showPair("Perina");
}

void Light::updateBook() {
    if (states().Domek.vzalKnihu) {
        for (const std::string_view name : {"KnihaStinA", "KnihaA", "KnihaStinB", "KnihaB"})
            mHouse.picture(name).setVisible(false);
    } else {
        showPair("KnihaStin");
        showPair("Kniha");
    }
}

void Light::showPair(std::string_view name) {
    const bool on = states().Domek.sviti;
    mHouse.picture(std::string(name) + "A").setVisible(!on);
    mHouse.picture(std::string(name) + "B").setVisible(on);
}

} // namespace q3::domek
