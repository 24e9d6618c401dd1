#include "SkluzavkaSteps.h"
#include "support/GameTest.h"

namespace q3::skluzavka {

namespace {

class EggChute : public GameTest {};

} // namespace

TEST_F(EggChute, ColumnAWithTheRightFlapsOpensThePlug) {
    player.goTo("Skluzavka", "Termiti");
    openThePlug(player);
}

} // namespace q3::skluzavka
