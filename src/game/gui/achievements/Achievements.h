#pragma once

#include "engine/display/Container.h"
#include "game/gui/achievements/LoopMixer.h"

namespace q3 {

class SoundChannel;

/// The menu's page of earned achievements, 1440 by 1080 and pivoted at its middle; `Global` holds the only
/// one. Its children are the rings: each is named after its achievement and holds one touchable picture,
/// "btnAch" and that name. A ring spins while its music loop plays.
class Achievements final : public Container {
public:
    Achievements();
    ~Achievements() override;

    /// A ring at the next place; none when all thirty are taken. `States` is left alone.
    void add(std::string_view name);
    void removeAll() { disposeChildren(); }

    /// Switches the loop and the spin of a ring: the parent of the picture on which a touch began.
    void onAchPressed(DisplayObject& ach);
    /// Fades every loop out and puts every ring upright.
    void stopAll();
    /// Loops are heard and have not been told to stop.
    [[nodiscard]] bool playing() const { return mChannel && !mStopping; }

private:
    void playSounds();
    void onRequest(std::vector<AudioFrame>& block);

    LoopMixer mMixer;
    Ref<SoundChannel> mChannel;
    bool mStopping = false;
};

} // namespace q3
