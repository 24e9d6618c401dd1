#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/yellow/TwinFade.h"

#include <array>

namespace q3 {
class Container;
}

namespace q3::psychobrouk {

/// The pictures of the trunk, each with its trance twin, the drifting mist and the layers' odd pieces. It
/// builds them in the order of the drawing, between the pieces that other features add.
class Scenery final : public Feature {
public:
    explicit Scenery(ScriptedScene& scene);
    ~Scenery() override;

    /// The plain pictures and their trance twins.
    [[nodiscard]] yellow::TwinFade& twins() { return mTwins; }
    /// Whether the trance pictures show, by the first of them.
    [[nodiscard]] bool tranceShows();
    void hideNormal();
    /// The gnome's layer.
    [[nodiscard]] const Ref<Container>& middle() const { return mMiddle; }

    void buildBackground(Container& layer);
    /// The stage under the beetle.
    void addStage(Container& layer);
    /// The cook's entrance cover and its twin.
    void addCookEntrance(Container& layer);
    /// The shadows, the plain covers and the trance covers, each a layer of its own.
    void addCovers(Container& layer);
    void addChimney(Container& layer);
    void addPost(Container& layer);
    void buildMist(Container& layer);
    void buildForeground(Container& layer);

    [[nodiscard]] DisplayObject& cookEntrance() const { return *mCookEntrance; }
    [[nodiscard]] DisplayObject& shadows() const { return *mShadows; }
    [[nodiscard]] DisplayObject& plainCovers() const { return *mPlainCovers; }

private:
    struct Mist {
        Ref<Container> sprite;
        double drift = 0;
    };

    std::vector<Ref<DisplayObject>>& normal() { return mTwins.members(yellow::TwinFade::Set::Normal); }
    std::vector<Ref<DisplayObject>>& trance() { return mTwins.members(yellow::TwinFade::Set::Psycho); }
    Ref<DisplayObject> addNormal(Container& layer, std::string_view key, Point at);
    Ref<DisplayObject> addTrance(Container& layer, std::string_view key, Point at);
    void drift(double seconds);

    yellow::TwinFade mTwins{scope()};
    Ref<Container> mMiddle;
    Ref<DisplayObject> mCookEntrance;
    Ref<Container> mShadows;
    Ref<Container> mPlainCovers;
    std::array<Mist, 4> mMist;
};

} // namespace q3::psychobrouk
