/*
 * Keeps the statistics and the context generation for every kind of device, and leaves the real
 * work to the virtual hooks.
 */
#include "platform/Gpu.h"

namespace q3 {

GpuResource::GpuResource(Gpu& gpu) : mGpu(gpu), mGeneration(gpu.mGeneration) {
    ++mGpu.mStats.resources;
}

GpuResource::~GpuResource() {
    // recreateContext() has already set the count to zero, so a lost resource that subtracted
    // itself would push it below the true number.
    if (!lost())
        --mGpu.mStats.resources;
}

void Gpu::setTarget(const GpuTexture* target) {
    mTargetIsTexture = target != nullptr;
    onSetTarget(target);
}

void Gpu::clear(const PixelRect& area, const Rgba& color) {
    if (fills())
        onClear(area, color);
}

void Gpu::draw(const DrawCall& call) {
    ++mStats.drawCalls;
    mStats.blendedDrawCalls += call.blend != kReplace;
    mStats.triangles += std::int64_t(call.triangles);
    if (fills())
        onDraw(call);
}

void Gpu::recreateContext() {
    ++mGeneration;
    mStats.resources = 0;
    onRecreateContext();
}

} // namespace q3
