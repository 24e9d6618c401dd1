#pragma once

#include "../AppTest.h"
#include "game/gui/menu/Menu.h"

namespace q3 {

/// In the first yard, with the menu closed.
class MenuTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        enter("Domek");
    }

    static Menu& menu() { return *global().guiMenu(); }
    bool offers(std::string_view tab) { return player.object(tab).visible(); }
};

} // namespace q3
