/*
 * Assembles a platform for runs without a display: folders in memory unless the options bring
 * their own, and a GPU that either draws nothing or is real OpenGL on an off-screen window.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/gl/GlGpu.h"
#include "platform/gl/GlWindow.h"
#include "platform/headless/NullGpu.h"

namespace q3 {
namespace {

std::unique_ptr<Gpu> createGpu(Graphics graphics) {
    if (graphics == Graphics::Null)
        return std::make_unique<NullGpu>();
    return std::make_unique<GlGpu>(std::make_shared<GlWindow>(Presentation::OffScreen, ""),
                                   graphics == Graphics::Gl ? DxtDecoding::ByDriver : DxtDecoding::OnCpu);
}

} // namespace

// Depends on the order of the members in the header: mMemory comes first because the default
// folders are built on it, and mPlatform last because it refers to the others.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : mData(options.data.value_or(DataFolder(mMemory, "data"))),
      mStorage(options.storage.value_or(StorageFolder(mMemory, "storage"))), mWindow(options.size),
      mGpu(createGpu(options.graphics)) {}

void HeadlessPlatform::addDataFile(std::string_view name, ByteView contents) {
    mMemory.write(mData.root() + '/' + std::string(name), contents);
}

} // namespace q3
