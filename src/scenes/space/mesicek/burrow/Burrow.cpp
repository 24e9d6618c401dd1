/*
 * Sets up the burrow's sound, camera and gnome on entry and chooses between its sleeping and
 * trance states by the saved psycho. Other features of the view do the drawing, so they must exist
 * before enter() is called. When a music ends, a countdown leaves a silence and then tries the
 * sleep music again.
 */
#include "scenes/space/mesicek/burrow/Burrow.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/burrow/Chimney.h"
#include "scenes/space/mesicek/burrow/Eyes.h"
#include "scenes/space/mesicek/burrow/Scenery.h"
#include "scenes/space/mesicek/burrow/Skull.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr std::string_view kSleepMusic = "Mesicek/BroukNormalmod";
constexpr double kSilenceSeconds = 10;

void resumeSleepMusic() {
    // Tested when the silence is over, since by then the beetle may be in its trance or the gnome
    // may have left.
    if (!states().Mesicek.psycho && states().Mesicek.vNore)
        music().playMusic(kSleepMusic);
}

} // namespace

Burrow::Burrow(ScriptedScene& scene, Container& holder)
    : Feature(scene), mHolder(holder), mLayer(holder.emplaceChild<Container>()),
      mSilence(resumeSleepMusic, Timing::Clock) {
    onMusicEnd([this] { mSilence.start(scope(), kSilenceSeconds); });
}

void Burrow::playTranceMusic() {
    music().playMusic("Mesicek/BroukPsychomod", 3);
}

void Burrow::enter() {
    scene().setAnimSkretLayer(mHolder);
    auto& record = states().Mesicek;
    // Saved so that a later start of the moon opens the burrow again, whatever the entry tag.
    record.vNore = true;
    camera().focusOnPointStrange = 0.1;
    atmoLoops().stopAllAtmoLoop(1);
    atmoLoops().playAtmoLoop(kInnerAtmosphere, 1, 1);
    placeGnome();

    if (record.psycho) {
        feature<Skull>().resume();
        feature<Scenery>().showTrance();
        // In the trance the tune has done its work, so the antennae can't be plucked.
        sensors().disableSensors({"Tykadlo1", "Tykadlo2"});
        playTranceMusic();
    } else {
        record.prsoOvevreny = false;
        feature<Scenery>().showSleep();
        sensors().enableSensors({"Tykadlo1", "Tykadlo2"});
        music().playMusic(kSleepMusic);
    }
    feature<Eyes>().startBlinking();
}

void Burrow::placeGnome() {
    gnome().changeKrokSound(Ground::Drevo);
    gnome().startAnimation("nuda");
    feature<Scenery>().putIntoDarkness(gnome());
    // Hidden until his way in is known: the default arrival shows him once he stands on a
    // waypoint.
    gnome().hide();
    arrive({{.tag = kFromSurface, .setUp = [this] { feature<Chimney>().slideDown(); }},
            {.tag = kFromBentTail, .at = kBeforeBeetle}},
           [] {
               // The saved waypoint may belong to the surface. 15 lies within 14 to 17 and is
               // kept, while 7 puts him at kBeforeBeetle, 16.
               if (isInBurrow(states().skretFromId))
                   gnome().moveToSavedWaypoint();
               else
                   gnome().moveToWaypoint(kBeforeBeetle);
               gnome().show();
           });
    if (!cameFrom(kFromSurface))
        gnome().requirePoseDirection = 0;
}

} // namespace q3::mesicek
