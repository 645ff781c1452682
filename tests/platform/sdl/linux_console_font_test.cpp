#include "platform/sdl/linux_console_font.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace sdlfe {
namespace {

// Only descriptors that can never be a text console are tried, so that running the tests on one
// does not change its font.
TEST(LinuxConsoleFont, RefusesWhatIsNoTextConsole) {
    const std::vector<std::uint8_t> font(kConsoleFontBytes, 0x55);
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe(pipeEnds.data()), 0);
    EXPECT_FALSE(LoadConsoleFont(pipeEnds[0], font));
    EXPECT_FALSE(LoadConsoleFont(pipeEnds[1], font));
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    const int null = open("/dev/null", O_RDWR);
    ASSERT_GE(null, 0);
    EXPECT_FALSE(LoadConsoleFont(null, font));
    close(null);

    EXPECT_FALSE(LoadConsoleFont(-1, font));
}

TEST(LinuxConsoleFont, RefusesAFontThatIsNotTwoHundredFiftySixSlots) {
    const std::vector<std::uint8_t> font(kConsoleFontBytes - 32, 0x55);
    EXPECT_FALSE(LoadConsoleFont(-1, font));
    EXPECT_FALSE(LoadConsoleFont(STDIN_FILENO, font));
}

}  // namespace
}  // namespace sdlfe
