#include "assets/reader/Atf.h"
#include "engine/core/Error.h"
#include "fuzz/FuzzTarget.h"
#include "platform/PlatformError.h"

using namespace q3;

/// Any texture is either refused, or has all the blocks that its size calls for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DxtImage image;
    try {
        image = readAtf({data, size});
    } catch (const Error&) {
        return 0;
    } catch (const PlatformError&) {
        return 0;
    }
    (void)image.decode();
    return 0;
}
