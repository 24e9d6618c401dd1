/*
 * Moves three handles on their poles and turns their places into notches, which the saved record
 * keeps. A press grabs, touch moves drag and a release lets go; these set the targets, while
 * step() eases the places, tilts and dials towards them each frame. One index ties a handle to its
 * row, its dial table, its voice and its saved notch, so these must keep the same order. The dials
 * belong to DetailView, and Song tells whether the newts dance, when the saved notch is 0 whatever
 * the finger does.
 */
#include "scenes/yellow/mloci/Handles.h"

#include "engine/core/Angle.h"
#include "engine/input/TouchEvent.h"
#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/DetailView.h"
#include "scenes/yellow/mloci/Newts.h"
#include "scenes/yellow/mloci/Song.h"
#include "scenes/yellow/mloci/SoundMloci.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q3::mloci {

namespace {

struct HandleRow {
    Point pole;
    std::string_view backImage;
    Point back;
    std::string_view poleImage;
    Point poleAt;
    Point grip;
    std::string_view gripImage;
    Hotspot hotspot;
    Notches notches;
    double restingTilt;
};

const HandleRow kRows[] = {
    {{774, 588},
     "WurstHubenejB",
     {-6, -382},
     "BambusHubenej",
     {-6, -534},
     {-13, -382},
     "WurstHubenej",
     {"Tahlo1", {-27, -27, 78, 92}},
     {-428, -432, -95, 443},
     0.02},
    {{718, 598},
     "WurstStredniB",
     {-10, 0},
     "BambusTlustej",
     {-7, -594},
     {-15, 0},
     "WurstStredni",
     {"Tahlo2", {-26, -17, 78, 92}},
     {-425, -434, -97, 445},
     0},
    {{653, 592},
     "WurstTlustejB",
     {-9, 0},
     "BambusStredni",
     {-19, -555},
     {-23, 0},
     "WurstTlustej",
     {"Tahlo3", {-17, -10, 78, 92}},
     {-458, -477, -140, 478},
     -0.02},
};

constexpr DialTable kDials[] = {
    {114, 129, 147, 169, 192, 216, 247, 283, 319, 360, 404, 447},
    {223, 238, 255, 277, 300, 325, 354, 390, 424, 467, 509, 556},
    {236, 250, 269, 291, 317, 341, 372, 405, 440, 480, 524, 570},
};

constexpr std::string_view kVoicesOfHandles[] = {"MlokSopran", "MlokTenor", "MlokBass"};

constexpr double kFollow = 1.0 / 20;
constexpr double kDialFollow = 1.0 / 10;
constexpr double kMostTilt = 0.05;
/// Above this line of the middle layer a finger bends the pole.
constexpr double kBendingLine = 530;
constexpr Shot kHandlesView{0.48152108617905404, 0.7033570538325021};
constexpr Shot kHandlesCloser{0.5398550724637932, 0.8406782435696553};
constexpr double kCloseZoom = 0.6;
constexpr double kFarRight = 0.53;

// Notches run from 0 to 11; handle 0 at notch 2 gives 147 degrees.
double dialAngle(int handle, int notch) {
    return degrees(kDials[handle][notch]);
}

} // namespace

Handles::Handles(ScriptedScene& scene, Container& middle)
    : Feature(scene), mGrabZoom(0.2 + 0.5 * global().screen().scaleByDPIinPercent()) {
    for (int index = 0; index < 3; ++index) {
        build(middle, index);
        // The callbacks hold this reference, so the handles must stay where they are in mHandles.
        Handle& handle = mHandles.at(index);
        const std::string_view name = kRows[index].hotspot.name;
        onPress(name, [this, &handle](const Touch& touch) { grab(handle, touch); });
        onTouch(name, [this, &handle](TouchEvent& event) {
            if (!handle.dragged)
                return;
            if (const Touch* moved = event.find(*handle.grip, TouchPhase::Moved))
                drag(handle, *moved);
        });
        onRelease(name, [this, &handle] { letGo(handle); });
    }
    onFrame([this] { step(); });
}

void Handles::build(Container& middle, int index) {
    const HandleRow& row = kRows[index];
    Handle& handle = mHandles.at(index);
    handle.index = index;
    handle.pole = make<Container>();
    handle.pole->setPosition(row.pole);
    handle.back = addImage(*handle.pole, "Mloci/MlociMain/" + std::string(row.backImage), {row.back});
    addImage(*handle.pole, "Mloci/MlociMain/" + std::string(row.poleImage), {row.poleAt});
    handle.grip = make<Container>();
    handle.grip->setPosition(row.grip);
    addImage(*handle.grip, "Mloci/MlociMain/" + std::string(row.gripImage));
    handle.pole->addChild(handle.grip);
    middle.addChild(handle.pole);
}

Container& Handles::grip(int index) const {
    return *mHandles.at(index).grip;
}

const Hotspot& Handles::hotspot(int index) {
    return kRows[index].hotspot;
}

bool Handles::dragging() const {
    return std::ranges::any_of(mHandles, [](const Handle& handle) { return handle.dragged; });
}

int& Handles::savedNotch(int index) const {
    StatesMloci& record = states().Mloci;
    return index == 0 ? record.mlok1 : index == 1 ? record.mlok2 : record.mlok3;
}

void Handles::takeSavedNotches() {
    setRestingPlaces(false);
    // The dial angles jump to their targets, so step() has no gap left to ease.
    for (Handle& handle : mHandles)
        handle.dialAngle = handle.dialTarget;
    step();
}

void Handles::backToTop() {
    for (int index = 0; index < 3; ++index)
        savedNotch(index) = 0;
    // The grips stay where they are and step() brings them to notch 0; one still held waits for
    // its release.
    setRestingPlaces(true);
}

void Handles::setRestingPlaces(bool glide) {
    for (Handle& handle : mHandles) {
        const int notch = savedNotch(handle.index);
        handle.restingY = kRows[handle.index].notches.restingY(notch);
        handle.dialTarget = dialAngle(handle.index, notch);
        if (!glide) {
            handle.grip->setY(handle.restingY);
            handle.back->setY(handle.restingY);
        }
    }
}

void Handles::grab(Handle& handle, const Touch& touch) {
    sounds().playSoundVariation("Mloci/DoutnikChyt01v", 2);
    // Where in the grip the finger took hold. drag() takes this off again so that the handle
    // doesn't jump: 130 on the pole less 30 asks for 100.
    handle.grabY = touch.locationIn(*handle.grip).y;
    handle.dragged = true;
    camera().disableZoomImmediate();
    const double zoom = camera().spring.focusZoom;
    // A far view comes in to mGrabZoom. A close one that lies too far right moves over but keeps
    // its zoom.
    if (zoom < mGrabZoom)
        camera().focusTo({kHandlesView.x, kHandlesView.y, mGrabZoom});
    else if (zoom > kCloseZoom && camera().spring.focusX > kFarRight)
        camera().focusTo({kHandlesCloser.x, kHandlesCloser.y, zoom});
    if (feature<Song>().mixer())
        feature<DetailView>().show(true);
}

void Handles::drag(Handle& handle, const Touch& touch) {
    const Notches& notches = kRows[handle.index].notches;
    const double y = notches.clamp(touch.locationIn(*handle.pole).y - handle.grabY);
    const int notch = notches.notchAt(y);
    // During the newts' dance the handles move but choose nothing.
    savedNotch(handle.index) = feature<Song>().dancing() ? 0 : notch;
    // The dial follows the notch under the finger even while 0 is saved.
    handle.dialTarget = dialAngle(handle.index, notch);
    handle.grip->setY(y);
    handle.back->setY(y);
    // Measured in the pole's parent, the same space as the pole's position.
    const Point finger = touch.locationIn(*handle.pole->parent());
    if (finger.y < kBendingLine) {
        const Point pole = handle.pole->position();
        // A finger straight above the pole's foot gives -pi/2 + pi/2, so 0. One 100 up and 3 to
        // the right gives about 0.03, and 10 to the right about 0.1, which is cut to 0.05. The
        // feet lie below the bending line, so the angle can't wrap round.
        handle.tiltTarget = std::clamp(
            std::numbers::pi / 2 + std::atan2(finger.y - pole.y, finger.x - pole.x), -kMostTilt, kMostTilt);
    }
}

void Handles::letGo(Handle& handle) {
    // Letting go enables the handle's voice, provided a mixer exists and its newt is singing.
    if (SoundMloci* mixer = feature<Song>().mixer();
        mixer && feature<Newts>().singing(kVoicesOfHandles[handle.index]))
        mixer->enabled.at(handle.index) = true;
    handle.dragged = false;
    handle.tiltTarget = kRows[handle.index].restingTilt;
    if (feature<Song>().dancing()) {
        savedNotch(handle.index) = 0;
        handle.dialTarget = dialAngle(handle.index, 0);
    }
    // Read after the dance may have set the notch to 0. The handle then glides from the finger's
    // last place to the notch's own.
    handle.restingY = kRows[handle.index].notches.restingY(savedNotch(handle.index));
    // While the gnome is disabled, as Newts::onFinale() can leave him, zoom stays off.
    if (gnome().enabled())
        camera().setZoomEnabled(true);
}

void Handles::step() {
    DetailView& view = feature<DetailView>();
    for (Handle& handle : mHandles) {
        // A held handle's place belongs to the finger; its tilt and dial still ease along.
        if (!handle.dragged) {
            // Each frame closes a twentieth of the gap: from 100 away to 95, then 90.25.
            const double y = handle.grip->y() + (handle.restingY - handle.grip->y()) * kFollow;
            handle.grip->setY(y);
            handle.back->setY(y);
        }
        handle.tilt += (handle.tiltTarget - handle.tilt) * kFollow;
        handle.pole->setRotation(handle.tilt);
        handle.dialAngle += (handle.dialTarget - handle.dialAngle) * kDialFollow;
        view.dial(handle.index).setRotation(handle.dialAngle);
    }
}

} // namespace q3::mloci
