// How long one key of the extraction dialog takes in the running editor, from the keyboard until
// the window's numbers and the candidate in bank 0 show the new window: on a sparse file of
// 5 GiB, and on a file of 8 KiB, which must cost the same since a key reads one window at most.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program_main.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/key_codes.h"

namespace {

using tk::kKeyF6;

// F6, the source's name typed into the file dialog ("BIG.BIN", BIOS codes of the letter keys)
// and Enter open the dialog on the file's first window.
const std::deque<std::uint16_t> kOpenTheDialog = {
    kKeyF6, 0x3042, 0x1749, 0x2247, 0x342E, 0x3042, 0x1749, 0x314E, tk::kKeyEnter,
};

// The offset row of the window's numbers, where the dialog shows it on the screen.
constexpr int kOffsetRow = 11;
constexpr int kOffsetLabelColumn = 48;

// A folder of its own under the host's temporary directory, holding the source, removed at the
// end.
class SourceFolder {
  public:
    explicit SourceFolder(std::uint64_t size) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvelin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            { std::ofstream create(path_ / "big.bin", std::ios::binary); }
            // A sparse file: its size takes no room on the disk.
            std::filesystem::resize_file(path_ / "big.bin", size);
        }
    }
    ~SourceFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    SourceFolder(const SourceFolder&) = delete;
    SourceFolder& operator=(const SourceFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Plays the set-up keys, then hands the program one measured key each time it asks for input:
// Ctrl-PgDn and Ctrl-PgUp by turns, so that the window jumps between the file's last character
// and its start and every press reads a window that is not in the stream's buffer (both files are
// larger than it).
class BenchFrontEnd : public pc::FrontEnd {
  public:
    explicit BenchFrontEnd(benchmark::State& state) : state_(state) {}

    void Idle(pc::Machine& machine) override {
        if (!setup_.empty()) {
            machine.Keys().Push(setup_.front());
            setup_.pop_front();
            return;
        }
        if (!state_.KeepRunning()) {
            // "С" of "Смещение" (code page 866 0x91) stands where the window's offset row begins.
            dialogOpen_ = machine.Vga().text.At(kOffsetRow, kOffsetLabelColumn).character == 0x91;
            throw pc::Halt{};
        }
        toTheEnd_ = !toTheEnd_;
        machine.Keys().Push(toTheEnd_ ? tk::kKeyCtrlPgDn : tk::kKeyCtrlPgUp);
    }

    bool DialogWasOpen() const { return dialogOpen_; }

  private:
    benchmark::State& state_;
    std::deque<std::uint16_t> setup_ = kOpenTheDialog;
    bool toTheEnd_ = false;
    bool dialogOpen_ = false;
};

void ExtractionKey(benchmark::State& state, std::uint64_t fileSize) {
    const SourceFolder folder(fileSize);
    if (folder.Path().empty()) {
        state.SkipWithError("no temporary folder for the source file");
        return;
    }
    pc::Machine machine;
    BenchFrontEnd frontEnd(state);
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream output;
    dos::Dos dos(folder.Path(), {}, output);
    try {
        korvelin::ProgramMain(machine, dos);
        state.SkipWithError("the program ended before the benchmark did");
    } catch (const pc::Halt&) {
    }
    machine.AttachFrontEnd(nullptr);
    if (!frontEnd.DialogWasOpen()) {
        state.SkipWithError("the extraction dialog was not open");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ExtractionKeyOn5GiBSparseFile(benchmark::State& state) {
    ExtractionKey(state, std::uint64_t{5} << 30);
}
BENCHMARK(BM_ExtractionKeyOn5GiBSparseFile)->Unit(benchmark::kMicrosecond);

void BM_ExtractionKeyOn8KiBFile(benchmark::State& state) {
    ExtractionKey(state, 8192);
}
BENCHMARK(BM_ExtractionKeyOn8KiBFile)->Unit(benchmark::kMicrosecond);

}  // namespace
