#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace q3 {

/// What a badge and a ring of the page both show. The pictures are centred on the origin and take no touch.
struct AchievementPictures {
    static constexpr double kShadowAlpha = 0.2;

    /// Puts them on top of `holder`, in this order. Throws for an unknown achievement.
    AchievementPictures(Container& holder, std::string_view name);

    Ref<Image> imgStin;     ///< shadow
    Ref<Image> imgPrstenec; ///< ring
    Ref<Image> imgObrazek;  ///< the achievement's own picture
};

} // namespace q3
