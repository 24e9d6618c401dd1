#pragma once

#include "engine/display/Image.h"
#include "engine/render/Text.h"

namespace q3 {

/// Text in a box of a fixed size. What does not fit is cut off.
class TextBox final : public Image {
public:
    TextBox(int width, int height, const TextStyle& style);

    [[nodiscard]] const std::string& text() const { return mText; }
    void setText(std::string_view text);

    void dispose() override;

private:
    TextStyle mStyle;
    std::string mText;
};

} // namespace q3
