#pragma once

#include <cairo.h>

#include <memory>

namespace q3::art {

/// A transparent Cairo picture and the context that paints on it.
class Cairo {
public:
    Cairo(int width, int height)
        : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          mContext(cairo_create(mSurface.get()), cairo_destroy) {}

    [[nodiscard]] cairo_surface_t* surface() const { return mSurface.get(); }
    [[nodiscard]] cairo_t* context() const { return mContext.get(); }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> mSurface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> mContext;
};

} // namespace q3::art
