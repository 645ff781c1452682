/*
 * Gives each test a temporary host directory "start" and a dos::Dos that runs in it. The host
 * helpers work on the files directly, while ReadDosFile goes through the Dos calls, so a test can
 * check one side against the other. Restart swaps the Dos object but keeps the files.
 */
#include "dos_fixture.h"

#include <array>

namespace dostest {

DosTest::DosTest() : start_(temp_.Path() / "start") {
    std::filesystem::create_directories(start_);
    Restart();
}

std::filesystem::path DosTest::WriteHostFile(std::string_view relative, std::string_view bytes) {
    return temp_.WriteFile("start/" + std::string(relative), bytes);
}

std::filesystem::path DosTest::MakeHostDirectory(std::string_view relative) {
    const std::filesystem::path path = start_ / relative;
    std::filesystem::create_directories(path);
    return path;
}

std::string DosTest::ReadHostFile(std::string_view relative) const {
    return temp_.ReadFile("start/" + std::string(relative));
}

// Takes away just the write bits; the other permissions stay as they were.
void DosTest::MakeReadOnly(const std::filesystem::path& path) {
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

void DosTest::Restart(std::vector<std::string> arguments) {
    // Destroys the old Dos before the new one is built; the assignment alone would have both alive
    // at once.
    dos_.reset();
    dos_ = std::make_unique<dos::Dos>(start_, std::move(arguments), output_);
}

// A failed open comes back as text, such as "<error 2>", so a comparison with the expected
// contents shows the code.
std::string DosTest::ReadDosFile(std::string_view dosName) {
    const dos::Result<dos::Handle> handle = dos_->Open(dosName, dos::OpenMode::Read);
    if (!handle) {
        return "<error " + std::to_string(static_cast<int>(handle.ErrorCode())) + ">";
    }
    std::string contents;
    std::array<std::uint8_t, 512> buffer{};
    for (;;) {
        const dos::Result<std::size_t> count = dos_->Read(*handle, buffer);
        if (!count || *count == 0) {
            break;
        }
        contents.append(reinterpret_cast<const char*>(buffer.data()), *count);
    }
    EXPECT_TRUE(dos_->Close(*handle).Ok());
    return contents;
}

// The span only borrows the text, which must outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace dostest
