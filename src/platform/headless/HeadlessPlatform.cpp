#include "platform/headless/HeadlessPlatform.h"

#include "platform/headless/NullGpu.h"

namespace q3 {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : mData(options.data.value_or(DataFolder(mMemory, "data"))),
      mStorage(options.storage.value_or(StorageFolder(mMemory, "storage"))), mWindow(options.size),
      mGpu(std::make_unique<NullGpu>()) {}

void HeadlessPlatform::addDataFile(std::string_view name, ByteView contents) {
    mMemory.write(mData.root() + '/' + std::string(name), contents);
}

} // namespace q3
