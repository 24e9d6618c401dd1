/*
 * Checks raw DEFLATE in both directions: inflateRaw gives the bytes back when they fit the
 * caller's bound, and nothing when the stream is cut short.
 */
#include "platform/files/Deflate.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace q3 {
namespace {

TEST(Deflate, ReadsABareStreamAndRefusesOneThatIsCutShort) {
    // One final stored block: length 3, its complement 0xFFFC, then the bytes. The literal is
    // split because "\xff" would swallow a, b and c as hex digits.
    const Bytes stored = bytesOf("\1\3\0\xfc\xff"
                                 "abc");
    EXPECT_EQ(inflateRaw(stored, 3), bytesOf("abc"));
    for (std::size_t size = 0; size < stored.size(); ++size)
        EXPECT_FALSE(inflateRaw(ByteView(stored).first(size), 3)) << size;
}

TEST(Deflate, ComesBackWholeUpToTheBoundAndNotBeyond) {
    Bytes noise(100'000);
    std::ranges::generate(noise, std::mt19937());
    for (const Bytes& plain : {noise, Bytes(1 << 20), Bytes(1)}) {
        const Bytes stream = deflateRaw(plain);
        EXPECT_TRUE(inflateRaw(stream, plain.size()) == plain);
        EXPECT_FALSE(inflateRaw(stream, plain.size() - 1));
    }
    EXPECT_EQ(inflateRaw(deflateRaw({}), 0), Bytes());
}

} // namespace
} // namespace q3
