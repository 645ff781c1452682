// The file dialog on a folder of 10,000 fonts, by long names and under the load dialog's list of
// wildcards: reading the folder into the list; F3 opening the dialog on it in the running editor
// (with Esc closing it again); and a key that moves in the open list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program_main.h"
#include "dialogs/directory_listing.h"
#include "keyed_editor.h"
#include "model/font_format.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/key_codes.h"

namespace {

constexpr int kFileCount = 10000;
using tk::kKeyF3;

// A folder of its own under the host's temporary directory, removed at the end: a quarter of the
// names 8.3 names, the rest long names with blanks and several dots, as a fonts folder has them.
class FontsFolder {
  public:
    FontsFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvelin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        path_ = pattern;
        for (int i = 0; i < kFileCount; ++i) {
            char name[64];
            if (i % 4 == 0) {
                std::snprintf(name, sizeof name, "f%05d.fnt", i);
            } else {
                std::snprintf(name, sizeof name, "Console Font %05d-Terminus16.psf.gz", i);
            }
            std::ofstream(path_ / name, std::ios::binary) << "x";
        }
    }
    ~FontsFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    FontsFolder(const FontsFolder&) = delete;
    FontsFolder& operator=(const FontsFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void BM_FileListOfTenThousandFiles(benchmark::State& state) {
    const FontsFolder folder;
    std::ostringstream output;
    dos::Dos dos(folder.Path(), {}, output);
    std::size_t shown = 0;
    for (auto _ : state) {
        shown = korvelin::ReadDirEntries(dos, "C:\\" + korvelin::FontFileWildcards())->Count();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["entries"] = static_cast<double>(shown);
}
BENCHMARK(BM_FileListOfTenThousandFiles)->Unit(benchmark::kMillisecond);

// One iteration is F3, which opens the load dialog with the folder listed, and Esc, which closes
// it: each key's whole way through the program, up to the next wait for input.
class OpenAndCloseFrontEnd : public pc::FrontEnd {
  public:
    explicit OpenAndCloseFrontEnd(benchmark::State& state) : state_(state) {}

    void Idle(pc::Machine& machine) override {
        if (open_) {
            open_ = false;
            machine.Keys().Push(tk::kKeyEsc);
            return;
        }
        if (!state_.KeepRunning()) {
            throw pc::Halt{};
        }
        open_ = true;
        machine.Keys().Push(kKeyF3);
    }

  private:
    benchmark::State& state_;
    bool open_ = false;
};

// The editor started in the folder (its C:), run until the front-end stops it.
void RunEditorIn(const std::filesystem::path& folder, pc::FrontEnd& frontEnd) {
    pc::Machine machine;
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream output;
    dos::Dos dos(folder, {}, output);
    try {
        korvelin::ProgramMain(machine, dos);
    } catch (const pc::Halt&) {
    }
    machine.AttachFrontEnd(nullptr);
}

void BM_LoadDialogOpensOnTenThousandFiles(benchmark::State& state) {
    const FontsFolder folder;
    OpenAndCloseFrontEnd frontEnd(state);
    RunEditorIn(folder.Path(), frontEnd);
}
BENCHMARK(BM_LoadDialogOpensOnTenThousandFiles)->Unit(benchmark::kMillisecond);

// With the dialog open and the list focused, Down and Up in turn.
void BM_KeyInTheListOfTenThousandFiles(benchmark::State& state) {
    const FontsFolder folder;
    bool down = false;
    bench::KeyedFrontEnd frontEnd(
        state, {{0, kKeyF3}, {0, tk::kKeyTab}},
        [&] {
            down = !down;
            return down ? tk::kKeyDown : tk::kKeyUp;
        },
        [] {});
    RunEditorIn(folder.Path(), frontEnd);
}
BENCHMARK(BM_KeyInTheListOfTenThousandFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
