/*
 * Registers each scene class of the game under a name, which is why all the scene headers meet
 * here. gameScenes() fills a new factory on each call and returns it by value. Application takes
 * the result as its default argument and moves it on into the root, so a caller may pass another
 * factory instead.
 */
#include "app/SceneFactory.h"
#include "scenes/home/domek/Domek.h"
#include "scenes/home/houbar/Houbar.h"
#include "scenes/home/konstrukter/Konstrukter.h"
#include "scenes/home/mustek/Mustek.h"
#include "scenes/home/prasivka/Prasivka.h"
#include "scenes/monks/chram/Chram.h"
#include "scenes/monks/jezero/Jezero.h"
#include "scenes/monks/mravenecnik/Mravenecnik.h"
#include "scenes/monks/zahrady/Zahrady.h"
#include "scenes/space/hlidac/Hlidac.h"
#include "scenes/space/mesicek/Mesicek.h"
#include "scenes/space/robot/Robot.h"
#include "scenes/space/vesmir/Vesmir.h"
#include "scenes/spout/certi/Certi.h"
#include "scenes/spout/krater/Krater.h"
#include "scenes/spout/mesic/Mesic.h"
#include "scenes/spout/sopouchy/Sopouchy.h"
#include "scenes/spout/totemy/Totemy.h"
#include "scenes/spout/totemyjeskyne/TotemyJeskyne.h"
#include "scenes/termite/brambory/Brambory.h"
#include "scenes/termite/cajovnik/Cajovnik.h"
#include "scenes/termite/jungle/Jungle.h"
#include "scenes/termite/louka/Louka.h"
#include "scenes/termite/pahyl/Pahyl.h"
#include "scenes/termite/skluzavka/Skluzavka.h"
#include "scenes/termite/termiti/Termiti.h"
#include "scenes/yellow/klicnice/Klicnice.h"
#include "scenes/yellow/mloci/Mloci.h"
#include "scenes/yellow/nadoba/Nadoba.h"
#include "scenes/yellow/psychobrouk/Psychobrouk.h"
#include "scenes/yellow/spodek1/Spodek1.h"
#include "scenes/yellow/spodek2/Spodek2.h"
#include "scenes/yellow/zelvak/Zelvak.h"

namespace q3 {

SceneFactory gameScenes() {
    SceneFactory scenes;
    // Every name here is spelled like its class, but the compiler does not compare them: swapping
    // the strings of Mesic and Mesicek, Spodek1 and Spodek2, or Totemy and TotemyJeskyne would
    // still build and register the wrong class. A new scene needs both its header above and a line
    // here; with the line left out the program still compiles, and the name is simply not in the
    // factory.
    scenes.add<Houbar>("Houbar");
    scenes.add<Domek>("Domek");
    scenes.add<Hlidac>("Hlidac");
    scenes.add<Mustek>("Mustek");
    scenes.add<Prasivka>("Prasivka");
    scenes.add<Konstrukter>("Konstrukter");
    scenes.add<Mesicek>("Mesicek");
    scenes.add<Mloci>("Mloci");
    scenes.add<Robot>("Robot");
    scenes.add<Psychobrouk>("Psychobrouk");
    scenes.add<Vesmir>("Vesmir");
    scenes.add<Zelvak>("Zelvak");
    scenes.add<Pahyl>("Pahyl");
    scenes.add<Brambory>("Brambory");
    scenes.add<Termiti>("Termiti");
    scenes.add<Jungle>("Jungle");
    scenes.add<Cajovnik>("Cajovnik");
    scenes.add<Louka>("Louka");
    scenes.add<Skluzavka>("Skluzavka");
    scenes.add<Nadoba>("Nadoba");
    scenes.add<Spodek2>("Spodek2");
    scenes.add<Klicnice>("Klicnice");
    scenes.add<Spodek1>("Spodek1");
    scenes.add<TotemyJeskyne>("TotemyJeskyne");
    scenes.add<Mesic>("Mesic");
    scenes.add<Chram>("Chram");
    scenes.add<Krater>("Krater");
    scenes.add<Totemy>("Totemy");
    scenes.add<Sopouchy>("Sopouchy");
    scenes.add<Zahrady>("Zahrady");
    scenes.add<Certi>("Certi");
    scenes.add<Mravenecnik>("Mravenecnik");
    scenes.add<Jezero>("Jezero");
    return scenes;
}

} // namespace q3
