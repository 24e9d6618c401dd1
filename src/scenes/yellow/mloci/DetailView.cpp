#include "scenes/yellow/mloci/DetailView.h"

#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/YoungWillow.h"
#include "state/States.h"

namespace q3::mloci {

namespace {

constexpr double kFade = 0.5;
constexpr Point kPivot{-100, 540};
constexpr double kTop = 587;
/// The middle layer's share of the pan that moves the view across.
constexpr double kPanShare = 1.1;

struct DialRow {
    std::string_view image;
    Point pivot;
    Point at;
};

/// Back to front, and so the third dial first.
constexpr DialRow kDials[] = {
    {"Rucka3", {34, 34}, {17, 231}},
    {"Rucka2", {35, 35}, {-1, 2}},
    {"Rucka1", {7, 29}, {-11, -248}},
};

} // namespace

DetailView::DetailView(ScriptedScene& scene, Container& view) : Feature(scene), mView(view) {
    addImage(view, "Mloci/MlociMain/VrbakStarejDetail", {{-198, -399}});
    mCap = addImage(view, "Mloci/MlociMain/VrbakDetailCepice", {{-99, -494}});
    mCap->setVisible(!states().Mloci.cepickaPryc);
    addImage(view, "Mloci/MlociMain/StinRucky", {{-53, -6}});
    for (int row = 0; row < 3; ++row) {
        const DialRow& dial = kDials[row];
        Ref<Image> image = addImage(view, "Mloci/MlociMain/" + std::string(dial.image), {dial.at});
        image->setPivot(dial.pivot);
        mDials.at(2 - row) = image;
    }
    view.setPivot(kPivot);
    view.setY(kTop);
    view.setAlpha(0);
    view.setTouchable(false);
    // A walk tap closes it.
    onWalkOrder([this](int) {
        if (mShown)
            show(false);
        return false;
    });
    onLayout([this](const CameraView& layout) {
        const double middleScale = 1 + layout.scalePercent;
        // Only across: the view keeps its own height and size.
        mView->setScale(1);
        mView->setY(kTop);
        mView->setX((kGameWidth * middleScale - kGameWidth + layout.ex * kPanShare) * layout.u);
    });
}

void DetailView::show(bool shown) {
    if (shown && feature<YoungWillow>().bent())
        return;
    mFade.replace(animate(*mView, kFade).alpha(shown ? 1 : 0).ease(Ease::Out));
    mShown = shown;
}

void DetailView::hideCap() {
    mCap->setVisible(false);
}

} // namespace q3::mloci
