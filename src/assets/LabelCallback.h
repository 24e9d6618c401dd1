#pragma once

#include "engine/core/Signal.h"

#include <string_view>

namespace q3 {

class DisplayObject;

/// How movies, texture animations and vector clips report a frame label: the animation and the label. Both
/// stay valid during the call, whatever the handler does to the animation.
using LabelCallback = Callback<DisplayObject&, std::string_view>;

} // namespace q3
