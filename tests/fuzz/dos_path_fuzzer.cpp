// DOS path expansion and 8.3 name resolution over any text: an expanded path is in X:\ form, has
// no "." or ".." left and expands to itself; opening and searching it fail cleanly or work; the
// short names given to any set of host names are valid and distinct. The same for long paths
// over a folder that holds long names: a full long path is in X:\ form, within the length limit,
// free of "." and "..", and its own full path; a long search finds names without separators.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "platform/dos/path_expansion.h"
#include "platform/dos/short_names.h"

namespace {

void CheckExpansion(dos::Dos& dos, std::string_view path) {
    const std::string expanded = dos.ExpandPath(path);
    if (expanded.size() < 3 || expanded[1] != ':' || expanded[2] != '\\' || expanded[0] < 'A' ||
        expanded[0] > 'Z') {
        fuzz::Broken("an expanded path is not in X:\\ form");
    }
    for (const std::string& component : dos::ParseExpandedPath(expanded).components) {
        if (component == "." || component == ".." || component.empty()) {
            fuzz::Broken("an expanded path keeps an empty, \".\" or \"..\" component");
        }
    }
    if (dos.ExpandPath(expanded) != expanded) {
        fuzz::Broken("an expanded path expands to something else");
    }
    (void)dos::Dos::SplitPath(expanded);
}

// Only C:, the fuzz folder, is opened and searched: the host's whole tree is no input.
void CheckAccess(dos::Dos& dos, std::string_view path) {
    if (dos.ExpandPath(path).rfind("C:\\", 0) != 0) {
        return;
    }
    if (const dos::Result<dos::Handle> handle = dos.Open(path, dos::OpenMode::Read)) {
        (void)dos.Close(*handle);
    }
    dos::SearchRecord record;
    int found = 0;
    for (dos::Status status = dos.FindFirst(path, 0x16, record); status.Ok() && found < 64;
         status = dos.FindNext(record), ++found) {
        if (!dos::IsShortName(record.name) && record.name != "." && record.name != "..") {
            fuzz::Broken("a search found an entry by a name that is no 8.3 name");
        }
    }
}

// Long names with spaces, several dots, mixed case and Cyrillic, a folder among them, so that the
// long-name services have something to resolve and find.
void MakeLongNames() {
    static const bool made = [] {
        const std::filesystem::path& folder = fuzz::FuzzFolder();
        std::filesystem::create_directories(folder / "Sub Folder.d");
        for (const char* name :
             {"Long Name.psf.gz", "Sub Folder.d/Кириллица 8x16.fnt", "MixedCase.FNT", "a.b.c.d"}) {
            std::ofstream(folder / name) << "font";
        }
        return true;
    }();
    (void)made;
}

bool IsInDriveForm(std::string_view path) {
    return path.size() >= 3 && path[0] >= 'A' && path[0] <= 'Z' && path[1] == ':' &&
           path[2] == '\\';
}

void CheckLongFullPath(const dos::Dos& dos, std::string_view path) {
    const dos::Result<std::string> full = dos.LongFullPath(path);
    if (!full) {
        return;
    }
    if (!IsInDriveForm(*full) || full->size() > dos::kMaxLongPath) {
        fuzz::Broken("a full long path is not in X:\\ form within the length limit");
    }
    for (const std::string& component : dos::ParseExpandedPath(*full).components) {
        if (component == "." || component == "..") {
            fuzz::Broken("a full long path keeps a \".\" or \"..\" component");
        }
    }
    const dos::Result<std::string> again = dos.LongFullPath(*full);
    if (!again || *again != *full) {
        fuzz::Broken("a full long path is not its own full path");
    }
}

void CheckLongAccess(dos::Dos& dos, std::string_view path) {
    const dos::Result<std::string> full = dos.LongFullPath(path);
    if (!full || full->rfind("C:\\", 0) != 0) {
        return;
    }
    if (const dos::Result<dos::Handle> handle = dos.LongOpen(path, dos::OpenMode::Read)) {
        (void)dos.Close(*handle);
    }
    dos::LongSearchRecord record;
    int found = 0;
    for (dos::Status status = dos.LongFindFirst(path, 0x16, record); status.Ok() && found < 64;
         status = dos.LongFindNext(record), ++found) {
        if (record.longName.empty() || record.longName.find_first_of("\\/") != std::string::npos) {
            fuzz::Broken("a long search found an empty name or one with a separator");
        }
        if (!dos::IsShortName(record.shortName) && record.shortName != "." &&
            record.shortName != "..") {
            fuzz::Broken("a long search found an entry whose short name is no 8.3 name");
        }
    }
}

void CheckShortNames(std::string_view text) {
    std::set<std::string> hostNames;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\0', at), text.size());
        std::string name(text.substr(at, end - at));
        if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..") {
            hostNames.insert(std::move(name));
        }
        at = end + 1;
    }
    const std::vector<dos::NamePair> pairs =
        dos::AssignShortNames(std::vector<std::string>(hostNames.begin(), hostNames.end()));
    std::set<std::string> dosNames;
    for (const dos::NamePair& pair : pairs) {
        if (!dos::IsShortName(pair.dosName)) {
            fuzz::Broken("a host name got a DOS name that is no 8.3 name");
        }
        if (!dosNames.insert(pair.dosName).second) {
            fuzz::Broken("two host names got the same DOS name");
        }
    }
    if (pairs.size() != hostNames.size()) {
        fuzz::Broken("a host name got no DOS name");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dos::Dos& dos = fuzz::FuzzDos();
    const std::string_view path = text.substr(0, text.find('\0'));
    CheckExpansion(dos, path);
    CheckAccess(dos, path);
    MakeLongNames();
    CheckLongFullPath(dos, path);
    CheckLongAccess(dos, path);
    if (const std::optional<std::string> component = dos::NormalizeComponent(path)) {
        if (!dos::IsShortName(*component)) {
            fuzz::Broken("a normalized component is no 8.3 name");
        }
    }
    CheckShortNames(text);
    return 0;
}
