/*
 * Builds a tab's button from two stacked images and crossfades them. The button's name comes from
 * the tab's number, and `Menu` finds it by that name.
 */
#include "game/gui/menu/MenuBtn.h"

#include "assets/Assets.h"
#include "engine/display/Image.h"
#include "engine/time/Tween.h"

#include <fmt/core.h>

namespace q3 {

namespace {

Ref<Image> icon(Tab tab, char look) {
    const std::string_view suffix = tab == Tab::About ? "M" : "";
    return assets().getImage(fmt::format("Univerzal/Gui/Icon{}{}{}", static_cast<int>(tab), look, suffix));
}

} // namespace

MenuBtn::MenuBtn(Tab tab) : mTab(tab), mPlain(icon(tab, 'A')), mHighlighted(icon(tab, 'B')) {
    setName(fmt::format("Menu{}", static_cast<int>(tab)));
    addChild(mPlain);
    addChild(mHighlighted);
    setTreeTouchable(true);
    mHighlighted->setAlpha(0);
    mHighlighted->setCursor(Cursor::Button);
}

void MenuBtn::setActive(bool active) {
    const auto blend = [this](double plain) {
        mPlain->setAlpha(plain);
        mHighlighted->setAlpha(1 - plain);
    };
    // Starts from the present alpha, so a change halfway through a fade doesn't jump: from 0.3,
    // plain goes on to 0 or back to 1.
    mFade.replace(tween(scope(), 0.5).value(mPlain->alpha(), active ? 0 : 1, blend).ease(Ease::Out));
}

} // namespace q3
