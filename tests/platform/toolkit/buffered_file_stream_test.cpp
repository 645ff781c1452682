/*
 * Checks a read stream that fetches a file through the emulated DOS in buffer-sized pieces. The
 * fixture writes real files into a temporary directory that serves as the DOS directory, and the
 * tests compare what the stream returns with the known pattern. They also pin down how counts and
 * status go together: a read that falls short returns what it got and sets an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <sstream>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/toolkit/buffered_file_stream.h"
#include "support/temp_dir.h"

namespace tktest {
namespace {

class BufferedFileStreamTest : public ::testing::Test {
  protected:
    // A file of `size` bytes whose byte i is i mod 251.
    void WriteFile(const char* name, std::size_t size) {
        std::vector<unsigned char> bytes(size);
        for (std::size_t i = 0; i < size; ++i) {
            // 251 does not divide the 4096-byte pieces, so data from the wrong piece shows: byte 0
            // is 0 but byte 4096 is 4096 mod 251 = 80.
            bytes[i] = static_cast<unsigned char>(i % 251);
        }
        dir.WriteFile(name, bytes);
    }
    static std::uint8_t ByteAt(std::uint64_t offset) {
        return static_cast<std::uint8_t>(offset % 251);
    }

    // Members are built in this order, and dos needs both the directory and the output stream.
    testsupport::TempDir dir;
    std::ostringstream output;
    dos::Dos dos{dir.Path(), {}, output};
};

TEST_F(BufferedFileStreamTest, ReadsAcrossTheBufferAndSeeksAnywhere) {
    WriteFile("DATA.BIN", 10000);
    tk::BufferedFileStream stream(dos, "DATA.BIN");
    ASSERT_TRUE(stream.Ok());
    EXPECT_EQ(stream.Size(), 10000u);

    std::vector<std::uint8_t> window(4096);
    stream.Seek(3000);
    ASSERT_EQ(stream.Read(window), 4096u);
    for (std::size_t i = 0; i < window.size(); ++i) {
        ASSERT_EQ(window[i], ByteAt(3000 + i)) << "offset " << 3000 + i;
    }
    stream.Seek(17);
    EXPECT_EQ(stream.ReadU8(), ByteAt(17));
    EXPECT_EQ(stream.Position(), 18u);
}

TEST_F(BufferedFileStreamTest, AReadPastTheEndGivesAShortCountAndASeekClearsTheError) {
    WriteFile("DATA.BIN", 100);
    tk::BufferedFileStream stream(dos, "DATA.BIN");
    std::vector<std::uint8_t> window(64, 0);
    stream.Seek(90);

    EXPECT_EQ(stream.Read(window), 10u);
    EXPECT_EQ(window[9], ByteAt(99));
    // The buffer beyond the ten bytes read keeps its content.
    EXPECT_EQ(window[10], 0);
    EXPECT_EQ(stream.Status(), tk::StreamStatus::ReadError);
    stream.Seek(0);
    EXPECT_TRUE(stream.Ok());
    EXPECT_EQ(stream.Read(std::span(window).first(5)), 5u);
}

TEST_F(BufferedFileStreamTest, AFailedOpenGivesAnErrorAndSizeZero) {
    tk::BufferedFileStream stream(dos, "MISSING.BIN");
    EXPECT_EQ(stream.Status(), tk::StreamStatus::InitError);
    EXPECT_EQ(stream.ErrorInfo(), static_cast<int>(dos::Error::FileNotFound));
    EXPECT_EQ(stream.Size(), 0u);
    std::vector<std::uint8_t> window(8);
    // Unlike a read error, a failed open is not cleared by a seek.
    stream.Seek(0);
    EXPECT_EQ(stream.Read(window), 0u);
    EXPECT_EQ(stream.Status(), tk::StreamStatus::InitError);
}

TEST_F(BufferedFileStreamTest, SizesAndPositionsBeyondFourGigabytesWork) {
    // This lies above 2^32, so an offset cut to 32 bits would fail. Growing the empty file makes
    // its content read as zeros.
    constexpr std::uint64_t kSize = 5ull << 30;
    std::filesystem::resize_file(dir.WriteFile("HUGE.BIN", ""), kSize);
    tk::BufferedFileStream stream(dos, "HUGE.BIN");
    EXPECT_EQ(stream.Size(), kSize);
    stream.Seek(kSize - 2);
    std::vector<std::uint8_t> window(4, 0xEE);
    EXPECT_EQ(stream.Read(window), 2u);
    EXPECT_EQ(window, (std::vector<std::uint8_t>{0, 0, 0xEE, 0xEE}));
}

TEST_F(BufferedFileStreamTest, AFailingReadEndsWithWhatCameBefore) {
    WriteFile("DATA.BIN", 10000);
    // The first 4096-byte piece arrives and the second read fails, so 4096 of the 6000 bytes are
    // returned.
    dos.InjectFault({dos::Operation::Read, 2});
    tk::BufferedFileStream stream(dos, "DATA.BIN", 4096);
    std::vector<std::uint8_t> window(6000);

    EXPECT_EQ(stream.Read(window), 4096u);
    EXPECT_EQ(stream.Status(), tk::StreamStatus::ReadError);
}

TEST_F(BufferedFileStreamTest, TheStreamWritesNothing) {
    WriteFile("DATA.BIN", 10);
    {
        // The inner block destroys the stream before the file is read back, so that a write
        // delayed until then would be noticed too.
        tk::BufferedFileStream stream(dos, "DATA.BIN");
        const std::vector<std::uint8_t> bytes = {1, 2, 3};
        EXPECT_EQ(stream.Write(bytes), 0u);
        EXPECT_EQ(stream.Status(), tk::StreamStatus::WriteError);
    }
    // The length is given because the expected text starts with a zero byte.
    EXPECT_EQ(dir.ReadFile("DATA.BIN").substr(0, 3), std::string("\0\1\2", 3));
}

}  // namespace
}  // namespace tktest
