/*
 * Checks packing bytes into gzip form and unpacking them again in memory. The packer's output goes
 * both to the external gzip program and to the project's own reader, and the reader is also run on
 * installed fonts that were packed elsewhere. The remaining tests set the edges of the format:
 * joined members and zero padding are accepted, while damaged or oversized data yields an error
 * and no bytes. Success shows as a filled bytes member, which has to be tested before it is
 * dereferenced.
 */
#include "model/gzip_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "support/console_fonts.h"
#include "support/temp_dir.h"

namespace korvelin {
namespace {

// One MiB, the cap on unpacked size given to each GunzipBytes call here. It is far above the
// largest sample of 200000 bytes, and the oversize case exceeds it by a single byte.
constexpr std::size_t kLimit = std::size_t{1} << 20;

// Takes the length from the string rather than from a terminator, so zero bytes inside the text
// are kept.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A fixed seed makes std::mt19937 produce the same sequence on each run and platform, so a failure
// can be repeated. Size 0 gives an empty vector.
std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(random() % 7);  // compressible, not trivially
    }
    return bytes;
}

// What the gzip program makes of the data, so that the writer is checked by another reader.
std::vector<std::uint8_t> GzipProgramUnpacks(const std::vector<std::uint8_t>& compressed) {
    // Declared first so that the directory object stays in scope until the program has read the
    // file in it.
    testsupport::TempDir dir;
    const auto path = dir.WriteFile("data.gz", compressed);
    return Bytes(testsupport::GunzipFile(path));
}

TEST(GzipBytesTest, PacksWhatGzipAndTheReaderUnpackAlike) {
    // Covers empty input, a single byte, a little over 4 KiB and a long run. The size doubles as
    // the seed, so each length gets its own data.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{4100}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> data = Noise(size, static_cast<unsigned>(size));
        const std::vector<std::uint8_t> packed = GzipBytes(data);
        ASSERT_TRUE(HasGzipMagic(packed));
        // The outside program comes in because a round trip through our own pair alone would also
        // pass if both sides shared the same mistake about the format.
        EXPECT_EQ(GzipProgramUnpacks(packed), data);
        const Gunzipped unpacked = GunzipBytes(packed, kLimit);
        ASSERT_TRUE(unpacked.bytes);
        EXPECT_EQ(*unpacked.bytes, data);
    }
}

// No name and no time stamp: the same font always gives the same file.
TEST(GzipBytesTest, PacksTheSameBytesTheSameWay) {
    const std::vector<std::uint8_t> data = Noise(5000, 1);
    const std::vector<std::uint8_t> packed = GzipBytes(data);
    EXPECT_EQ(GzipBytes(data), packed);
    // A gzip header is 10 bytes long at least, so this guards the indexing below. Byte 3 holds the
    // flags for optional fields and bytes 4 to 7 the modification time.
    ASSERT_GE(packed.size(), 10u);
    EXPECT_EQ(packed[3], 0) << "header flags: a name or comment was stored";
    EXPECT_EQ(std::vector<std::uint8_t>(packed.begin() + 4, packed.begin() + 8),
              std::vector<std::uint8_t>(4, 0));
}

// The fonts were packed by the gzip program; the reader gives what the program gives.
TEST(GzipBytesTest, UnpacksEveryInstalledConsoleFontAsGzipDoes) {
    int gzipped = 0;
    // Fonts stored uncompressed are skipped, and the counter records how many were really
    // unpacked. With none, the loop would prove nothing, so the last check fails the test.
    for (const testsupport::ConsoleFontFile& font : testsupport::EditableConsoleFonts()) {
        if (!font.gzipped) {
            continue;
        }
        SCOPED_TRACE(font.path.string());
        std::ifstream in(font.path, std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        const Gunzipped unpacked = GunzipBytes(Bytes(file), kLimit);
        ASSERT_TRUE(unpacked.bytes);
        // Comparing inside EXPECT_TRUE reports a mismatch without printing font data.
        EXPECT_TRUE(*unpacked.bytes == Bytes(font.psf));
        ++gzipped;
    }
    EXPECT_GT(gzipped, 0) << "no gzipped console fonts installed";
}

// The gzip format lets members follow each other, and their contents are joined. A reader that
// stopped at the first end would return only "first ".
TEST(GzipBytesTest, UnpacksMembersOneAfterTheOther) {
    std::vector<std::uint8_t> both = GzipBytes(Bytes("first "));
    const std::vector<std::uint8_t> second = GzipBytes(Bytes("second"));
    both.insert(both.end(), second.begin(), second.end());
    const Gunzipped unpacked = GunzipBytes(both, kLimit);
    ASSERT_TRUE(unpacked.bytes);
    EXPECT_EQ(*unpacked.bytes, Bytes("first second"));
}

// Zero bytes after the last member, as a tape or a block device leaves them, are padding.
TEST(GzipBytesTest, PassesOverZeroPaddingAfterTheLastMember) {
    // The longest padding, 2 MiB, is larger than kLimit, so the limit must apply to the unpacked
    // bytes and not to the length of the input.
    for (const std::size_t zeros : {std::size_t{1}, std::size_t{512}, std::size_t{2} << 20}) {
        SCOPED_TRACE(zeros);
        std::vector<std::uint8_t> padded = GzipBytes(Bytes("font"));
        padded.resize(padded.size() + zeros, 0);
        const Gunzipped unpacked = GunzipBytes(padded, kLimit);
        ASSERT_TRUE(unpacked.bytes);
        EXPECT_EQ(*unpacked.bytes, Bytes("font"));
    }
}

// One damaged input with the error it must produce; the name goes into the trace of a failure.
struct DamageCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
    GunzipError error;
};

// Damage anywhere in the data is refused, never a part of it taken.
TEST(GzipBytesTest, RefusesDamagedData) {
    const std::vector<std::uint8_t> good = GzipBytes(Noise(20000, 2));
    std::vector<DamageCase> cases;
    // The cuts leave just the magic, a header one byte short, half of the compressed data, a
    // trailer without its length field, and a trailer lacking its final byte.
    for (const std::size_t cut :
         {std::size_t{2}, std::size_t{9}, good.size() / 2, good.size() - 4, good.size() - 1}) {
        cases.push_back({"cut at " + std::to_string(cut),
                         std::vector<std::uint8_t>(good.begin(),
                                                   good.begin() + static_cast<std::ptrdiff_t>(cut)),
                         GunzipError::Corrupt});
    }
    // The flipped bytes lie in the compressed data, in the checksum and in the length field: the
    // last eight bytes are a four-byte checksum followed by a four-byte length.
    for (const std::size_t at : {good.size() / 2, good.size() - 6, good.size() - 2}) {
        std::vector<std::uint8_t> flipped = good;
        flipped[at] ^= 0x10;
        cases.push_back({"byte flipped at " + std::to_string(at), flipped, GunzipError::Corrupt});
    }
    std::vector<std::uint8_t> trailing = good;
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
    cases.push_back({"junk after the member", trailing, GunzipError::Corrupt});
    std::vector<std::uint8_t> zerosThenJunk = good;
    zerosThenJunk.insert(zerosThenJunk.end(), {0, 0, 0, 0, 'x'});
    cases.push_back({"junk after zero padding", zerosThenJunk, GunzipError::Corrupt});
    // The same member directly after the first would be accepted. Once zero padding has begun,
    // only more zeros may follow.
    std::vector<std::uint8_t> zerosThenMember = good;
    zerosThenMember.insert(zerosThenMember.end(), 16, 0);
    zerosThenMember.insert(zerosThenMember.end(), good.begin(), good.end());
    cases.push_back({"a member after zero padding", zerosThenMember, GunzipError::Corrupt});
    cases.push_back({"no gzip at all", Bytes("plain text"), GunzipError::Corrupt});
    // The zeros shrink to a small file, so the excess can only be noticed from what comes out.
    // This is the one case that expects TooLarge.
    cases.push_back({"larger than the limit", GzipBytes(std::vector<std::uint8_t>(kLimit + 1)),
                     GunzipError::TooLarge});
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Gunzipped unpacked = GunzipBytes(c.bytes, kLimit);
        EXPECT_FALSE(unpacked.bytes);
        EXPECT_EQ(unpacked.error, c.error);
    }
}

}  // namespace
}  // namespace korvelin
