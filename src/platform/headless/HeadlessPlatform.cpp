#include "platform/headless/HeadlessPlatform.h"

#include "platform/headless/NullGpu.h"

namespace q3 {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : mWindow(options.size), mGpu(std::make_unique<NullGpu>()) {}

} // namespace q3
