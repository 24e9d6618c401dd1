#pragma once

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Feature.h"
#include "scenes/yellow/nadoba/ShardRules.h"

#include <array>
#include <optional>

namespace q3::nadoba {

/// The six shards (strepy) of the broken fountain, dragged one by one onto its base. A shard stands there
/// only on what it needs beneath it, and stays for good when it is glued (lepidlo) on what is fixed;
/// the others fall back to the ground at the next collapse. Each fixed shard adds its music layer.
class Shards final : public Feature {
public:
    Shards(ScriptedScene& scene, Container& middle);

    /// The picture above which shards stand, the fountain bottom.
    void setBase(DisplayObject& bottom) { mBase = bottom; }
    /// A shard's shadow and its plain and glued ground pictures, on top of the middle layer.
    void addGround(int shard);
    /// Once the pictures and hotspots are there: the fixed shards on the fountain and their music.
    void start();

    /// Shows the shard while it is held, stands or falls.
    [[nodiscard]] ClipSlot& piece(int shard) const;
    [[nodiscard]] bool fixed(int shard) const { return mRules.fixed(shard); }

private:
    struct Shard {
        Ref<Image> shadow;
        Ref<Image> plain;
        Ref<Image> glued;
        Ref<ClipSlot> piece;
        TaskHandle cameraHold;
    };

    [[nodiscard]] Shard& shard(int number) { return mShards.at(static_cast<std::size_t>(number - 1)); }
    void addHandlers(int number);
    void grip(int number, const Touch& touch);
    void drag(int number, const Touch& touch);
    void drop(int number, const Touch& touch);
    void place(int number, bool stays);
    void collapse();
    void landed(int number);
    void showGround(int number);
    void hideGround(int number);
    void insertFixed(int number);
    [[nodiscard]] int depthOf(int number) const;
    void checkWhole();

    bool offerGlue(int number, const Drop& drop);
    void useGlue(const ISensor& target);
    void zoomIn();

    Container& mMiddle;
    Ref<DisplayObject> mBase;
    std::array<Shard, kShards> mShards;
    ShardRules mRules;
    TaskHandle mCollapse; ///< dcPadani
};

} // namespace q3::nadoba
