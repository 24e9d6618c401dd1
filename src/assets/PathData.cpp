#include "assets/PathData.h"

namespace q3 {

void PathData::addLabelAt(int frame, std::string_view name) {
    // Frame 0 stands for no frame: nothing could reach the label or jump to it.
    if (frame < 1)
        return;
    mLabelAtNames[frame - 1] = name;
    mLabelNumbersAt[std::string(name)] = frame - 1;
}

std::string_view PathData::labelAt(int index) const {
    const auto found = mLabelAtNames.find(index);
    return found == mLabelAtNames.end() ? std::string_view() : found->second;
}

int PathData::indexOf(std::string_view label) const {
    const auto found = mLabelNumbersAt.find(label);
    return found == mLabelNumbersAt.end() ? 0 : found->second;
}

void PathData::dispose() {
    for (std::vector<double>* track : {&x, &y, &scaleX, &scaleY, &rotation})
        *track = std::vector<double>();
    mLabelAtNames.clear();
    mLabelNumbersAt.clear();
}

} // namespace q3
