#include "platform/sdl/linux_console_font.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

namespace sdlfe {

namespace {

// The console may hold up to 512 glyphs of up to 32 x 32 dots; asking with these limits and no
// buffer only reports its current size.
std::optional<unsigned int> ConsoleCharacterHeight(int fd) {
    console_font_op query{};
    query.op = KD_FONT_OP_GET;
    query.width = 32;
    query.height = 32;
    query.charcount = 512;
    query.data = nullptr;
    if (ioctl(fd, KDFONTOP, &query) != 0) {
        return std::nullopt;
    }
    return query.height;
}

class OwnedDescriptor {
  public:
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    ~OwnedDescriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

bool LoadConsoleFont(int fd, std::span<const std::uint8_t> slots) {
    if (slots.size() != kConsoleFontBytes) {
        return false;
    }
    const std::optional<unsigned int> height = ConsoleCharacterHeight(fd);
    if (!height) {
        return false;
    }
    // The kernel reads every glyph as 32 rows, the layout of the adapter's slots.
    std::array<unsigned char, kConsoleFontBytes> glyphs{};
    std::copy(slots.begin(), slots.end(), glyphs.begin());
    console_font_op load{};
    load.op = KD_FONT_OP_SET;
    load.width = 8;
    load.height = *height;
    load.charcount = pc::kSlotsPerBank;
    load.data = glyphs.data();
    return ioctl(fd, KDFONTOP, &load) == 0;
}

bool LoadHostConsoleFont(std::span<const std::uint8_t> slots) {
    const OwnedDescriptor terminal(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (terminal.Get() >= 0) {
        return LoadConsoleFont(terminal.Get(), slots);
    }
    return LoadConsoleFont(STDIN_FILENO, slots);
}

}  // namespace sdlfe
