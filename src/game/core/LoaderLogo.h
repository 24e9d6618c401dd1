#pragma once

#include "engine/core/Scope.h"

namespace q3 {

class Container;
class Screen;

/// The ring that turns in the middle of the stage while a level or a save is loaded.
class LoaderLogo {
public:
    LoaderLogo(Container& root, const Screen& screen);
    ~LoaderLogo();

    /// Both fade over that time, from whatever alpha the logo has.
    void show(double seconds = 0);
    void hide(double seconds = 0);

    /// Its place among the root's children, or -1 while it is not shown.
    [[nodiscard]] int indexOnRoot() const;
    void center();

private:
    void build();

    Container& mRoot;
    const Screen& mScreen;
    Ref<Container> mLogo;
    Scope mScope;
};

} // namespace q3
