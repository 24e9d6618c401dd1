#pragma once

#include "scenes/kit/Feature.h"

#include <string>

namespace q3::chram {

class Props;

/// The stove (pec) with its door, the bellows (mech) and the distiller of the lower floor. Droppings light
/// the stove, three puffs of the bellows make it hot, and a hot stove runs a flask of distillate for the
/// goblin. Its state is heard as a hum that rises with the fire and the bellows.
class Stove final : public Feature {
public:
    Stove(ScriptedScene& scene, Props& props);

    /// The stove's level: the fire and the bellows.
    [[nodiscard]] static int level();

    /// How loud the hum is where he stands: 1 in the cellar, less further away.
    void setHumFactor(double factor) { mHumFactor = factor; }
    void fadeHum(double factor, double seconds);
    void startHum();
    /// The hum and the puff's loop.
    void stopLoops(double seconds);

    void update();
    void openDoor() { changeDoor("O"); }
    void closeDoor() { changeDoor("C"); }
    /// Closes the door when it stands open.
    void closeOpenDoor();
    void letGoOfBellows();
    /// Opens the valve when the stove is hot and no flask runs.
    void checkValve();
    /// A flask left waiting when he last went runs again.
    void relightPending();

private:
    enum class Bellows { LetGo = -1, Idle = 0, AtBottom = 1, PullingUp = 2, Grabbed = 3, PressingDown = 4 };

    void changeDoor(std::string_view state);
    void onDoorOpen();
    void onActionAtStove(int waypoint);
    void touchStove();
    void grabBellows();
    void moveBellows(const TouchEvent& event);
    void stroke(std::string_view sounds);
    void onBottom(DisplayObject& sender);
    void onTop();
    void onBackInPlace();
    void puff();
    void stopPuffLoop();
    void decay();
    void fuel();
    void flow();
    void flaskFull();
    void vapour();
    void ghostOut(DisplayObject& emitter);
    void ghostGone(DisplayObject& ghost);
    void playHum(double fadeIn);
    [[nodiscard]] static std::string loopName(int level, std::string_view door);
    [[nodiscard]] bool basketGnomeAbsent() const;

    Props& mProps;
    std::string mHum;
    std::string mPuffLoop;
    double mHumFactor = 1;
    int mPuffs = 0;
    int mGhosts = 0;
    Bellows mBellows = Bellows::Idle;
    TaskHandle mPuffStop;
    TaskHandle mDecay;
};

} // namespace q3::chram
