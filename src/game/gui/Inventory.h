#pragma once

#include "engine/time/Motion.h"
#include "game/gui/Fletna.h"
#include "game/gui/Item.h"

namespace q3 {

/// Whether `addItem` lays the row out.
enum class Row { Arrange, Leave };
/// `Held` is for a thing that the player pulls out of the scene, which then moves the entry itself.
enum class Grip { Free, Held };
/// `Forced` overrides, and clears, `isHiddenRequired`.
enum class Showing { IfAllowed, Forced };

/// The bar in the top right corner: the flute button and, leftwards, an entry for each of `States::items`.
/// What is dragged out of it and let go on a hotspot is offered to the scene. The bar is not scaled; its
/// children are.
class Inventory final : public Container {
public:
    /// Keeps the bar away until a forced `show`; scenes set it for the length of a cut-scene.
    bool isHiddenRequired = false;

    Inventory();
    ~Inventory() override;

    void onResize();
    [[nodiscard]] Fletna& guiFletna() const { return *mFletna; }
    /// Slides in; scenes end a cut-scene with `show(Motion::Animated, Showing::Forced)`.
    void show(Motion motion = Motion::Animated, Showing showing = Showing::IfAllowed);
    /// Lets go of whatever is being dragged and slides away.
    void hide();
    [[nodiscard]] bool isHidden() const { return mIsHidden; }

    // Entries. Several may have the same id; a name then means the one added last.
    /// A new entry at the row's left end, coming from a point of the bar: `gnome().getPosition(inventory())`.
    Ref<Item> addItem(std::string_view name, Point from = {}, Motion motion = Motion::Animated,
                      Row row = Row::Arrange, Grip grip = Grip::Free);
    /// Fades it out where it is, or removes it at once; with `only`, no other entry than that. A resting
    /// entry leaves a gap until the next `arrangeItems`.
    void removeItem(std::string_view name, Motion motion = Motion::Animated, const IItem* only = nullptr);
    void removeAllByName(std::string_view name);
    void removeAll();
    /// Empty when there is none.
    [[nodiscard]] Ref<Item> getItem(std::string_view name) const;
    /// Lays the row out, passing over entries that are held or have alpha 0.
    void arrangeItems(Motion motion = Motion::Animated);

    // Giving back.
    /// Shows an entry that the scene has used, and flies it home from a point of the stage or from the gnome.
    void releaseItem(std::string_view name, std::optional<Point> from = {});
    /// Flies the flute home from the gnome, and shows the bar unless it must stay hidden.
    void releaseFletna();
    /// Lets go without a drop: it glides home from where it is.
    void releaseItemDragged(IItem& item);
    void releaseItemDraggedByName(std::string_view name);
    void releaseAllDraggedItems();

    // Dragging.
    /// The drop: offers the item to the scene at the touch's place, or sends it back. An item that the scene
    /// takes stays where it is, still held, until the scene removes it or gives it back.
    void onItemReleased(IItem& item, const Touch& touch);
    /// False from the moment of the drop.
    [[nodiscard]] bool isDraggingItem(const IItem& item) const;
    [[nodiscard]] bool isDraggingItemByName(std::string_view name) const;

private:
    /// Scales the flute and places it and the bar.
    void layOut(double stageScale);
    void onTouch(const TouchEvent& event);
    void pickUp(IItem& item, const Touch& touch);
    /// True when the scene has taken the item.
    bool offer(IItem& item, const Touch& touch);
    void sendHome(IItem& item);
    void fadeIn(Item& entry);
    void discard(const Ref<Item>& entry);

    Ref<Fletna> mFletna;
    std::vector<Ref<Item>> mItems; ///< from the flute leftwards
    std::vector<Ref<IItem>> mDraggingItems;
    double mScale = 1;
    double mYOpen = 0;
    bool mIsHidden = false;
};

} // namespace q3
