// How long the file dialog takes to read a folder of 10,000 fonts into its list, by long names
// and under the load dialog's list of wildcards: the time between Enter on the folder and the
// list on the screen is this and one draw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogs/directory_listing.h"
#include "platform/dos/dos.h"

namespace {

constexpr int kFileCount = 10000;
constexpr const char* kLoadWildcards = "*.F*;*.PSF*;*.GZ";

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
        shown = korvelin::ReadDirEntries(dos, std::string("C:\\") + kLoadWildcards)->Count();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["entries"] = static_cast<double>(shown);
}
BENCHMARK(BM_FileListOfTenThousandFiles)->Unit(benchmark::kMillisecond);

}  // namespace
