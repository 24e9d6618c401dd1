#include "app/SceneFactory.h"
#include "scenes/home/domek/Domek.h"
#include "scenes/home/houbar/Houbar.h"
#include "scenes/home/konstrukter/Konstrukter.h"
#include "scenes/home/mustek/Mustek.h"
#include "scenes/home/prasivka/Prasivka.h"
#include "scenes/space/hlidac/Hlidac.h"
#include "scenes/space/mesicek/Mesicek.h"
#include "scenes/space/robot/Robot.h"
#include "scenes/space/vesmir/Vesmir.h"
#include "scenes/termite/jungle/Jungle.h"
#include "scenes/termite/pahyl/Pahyl.h"
#include "scenes/yellow/nadoba/Nadoba.h"
#include "scenes/yellow/zelvak/Zelvak.h"

namespace q3 {

SceneFactory gameScenes() {
    SceneFactory scenes;
    scenes.add<Houbar>("Houbar");
    scenes.add<Domek>("Domek");
    scenes.add<Hlidac>("Hlidac");
    scenes.add<Mustek>("Mustek");
    scenes.add<Prasivka>("Prasivka");
    scenes.add<Konstrukter>("Konstrukter");
    scenes.add<Mesicek>("Mesicek");
    scenes.add<Robot>("Robot");
    scenes.add<Vesmir>("Vesmir");
    scenes.add<Zelvak>("Zelvak");
    scenes.add<Pahyl>("Pahyl");
    scenes.add<Jungle>("Jungle");
    scenes.add<Nadoba>("Nadoba");
    return scenes;
}

} // namespace q3
