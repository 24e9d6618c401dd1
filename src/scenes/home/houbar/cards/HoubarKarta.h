#pragma once

#include "engine/display/Image.h"
#include "scenes/home/houbar/cards/Card.h"
#include "scenes/kit/ClipSlot.h"

#include <optional>

namespace q3 {
class Touch;
class VectorClip;
} // namespace q3

namespace q3::houbar {

class HoubarKrabicka;

/// A card (karta) that the player drags between the table and the box. On the table it shows a picture; in a
/// slot the box plays its clip. It is disposed before the game deals again.
class HoubarKarta final : public Container {
public:
    /// `karty` holds the loose cards, which are shown at `scale`.
    HoubarKarta(Container& karty, HoubarKrabicka& krabka, Kind id, double scale);
    ~HoubarKarta() override;

    /// The green tent card has been put down on the table.
    Callback<> onGreenCardDropped;

    [[nodiscard]] const Card& card() const { return mCard; }
    [[nodiscard]] const VectorClip& sourceMovie() const { return *mSourceMovie; }
    /// Steps the clip, and tells the game when that ends a segment.
    void nextFrame();
    /// The tent's target (terc), which counts the meals. Its labels go to the scene.
    TimelineMovie& replaceTercAnim(std::string_view name);

    [[nodiscard]] DisplayObject* hitTest(Point local) override;

private:
    void changePic();
    void showSegment();

    void onTouch(const TouchEvent& event);
    void pickUp(const Touch& touch);
    void liftFromSlot();
    void follow(const Touch& touch);
    void drop(const Touch& touch);
    void putIntoSlot(int slot);
    void putOnTable();
    [[nodiscard]] Point placeOnTable() const;
    void moveTo(Point goal);
    void rotateTo(double radians);

    Container& mTable;
    HoubarKrabicka& mBox;
    Card& mCard;
    double mCardScale;
    Ref<VectorClip> mSourceMovie;
    Ref<Container> mInner = emplaceChild<Container>();
    Ref<Image> mBack;
    Ref<Image> mPicture;
    Ref<ClipSlot> mAnimTerc = make<ClipSlot>();
    std::optional<int> mTouchId;
    Point mDragOffset;
    Point mLastMovement;
    TaskHandle mRotate;
    TaskHandle mGreening;
};

} // namespace q3::houbar
