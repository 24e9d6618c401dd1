#pragma once

#include "engine/display/Container.h"
#include "game/gui/menu/Tab.h"

namespace q3 {

/// A tab's button, named "Menu" and its number. It fades between a plain and a highlighted image.
class MenuBtn final : public Container {
public:
    explicit MenuBtn(Tab tab);

    [[nodiscard]] Tab tab() const { return mTab; }
    void setActive(bool active);

private:
    Tab mTab;
    Ref<DisplayObject> mPlain;
    Ref<DisplayObject> mHighlighted;
    TaskHandle mFade;
};

} // namespace q3
