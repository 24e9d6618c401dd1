#pragma once

#include "assets/animation/TextureAnim.h"
#include "engine/display/Container.h"

namespace q3 {

/// The gnome's mirror image: a second sprite of his sheet, upside down, faint and never tinted.
class Reflection {
public:
    /// Shows it in `holder`; an `alpha` of 0 or more replaces its opacity.
    void enable(const TextureAnim& sprite, const Ref<Container>& holder, double alpha);
    /// Out of its holder, but still following.
    void remove();
    void disable();

    /// The sprite is of another sheet now. Without a holder the new image goes into `gnome`.
    void changeSheet(const TextureAnim& sprite, Container& gnome);
    /// Takes over the sprite's frame and rate, and plays if it does.
    void followAnimation(const TextureAnim& sprite);
    /// Takes over the sprite's size, facing and rotation.
    void followPlacement(const TextureAnim& sprite);
    void setPosition(Point position);

private:
    void takeImage(const TextureAnim& sprite);

    Ref<TextureAnim> mImage;
    Ref<Container> mHolder;
    Point mPosition;
    double mAlpha = 0.15;
};

} // namespace q3
