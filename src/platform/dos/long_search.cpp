/*
 * Answers a long-name search from a list built in one go. StartLongSearch expands the pattern,
 * resolves its directory, reads that directory once and stores a record per match in a shared
 * LongSearchState. TakeNextLongEntry then hands those records out by advancing the state's index,
 * so files added or deleted after the start do not change what the search returns. The caller's
 * record carries the pointer to the state, which keeps the list alive between calls.
 */
#include "platform/dos/long_search.h"

#include <span>
#include <string>

#include "platform/dos/directory_search.h"
#include "platform/dos/dos.h"
#include "platform/dos/host_attributes.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/long_name_resolver.h"
#include "platform/dos/long_names.h"
#include "platform/dos/path_expansion.h"

namespace dos {
namespace {

LongSearchRecord LongRecordOf(const HostEntry& entry, std::string longName) {
    LongSearchRecord record;
    record.attributes = entry.attributes;
    const PackedDateTime stamp = PackDateTime(entry.modified);
    record.date = stamp.date;
    record.time = stamp.time;
    // DOS gives directories no size.
    if (entry.kind == EntryKind::File) {
        record.size = entry.size;
    }
    record.longName = std::move(longName);
    record.shortName = entry.dosName;
    return record;
}

}  // namespace

Result<std::shared_ptr<LongSearchState>> StartLongSearch(const DriveTable& drives,
                                                         std::string_view pattern,
                                                         std::uint8_t attributeMask) {
    const std::string expandedText = drives.ExpandLong(pattern);
    // The limit applies to the expanded text, so a short pattern can fail too when the current
    // directory it is joined to is deep.
    if (expandedText.size() > kMaxLongPath) {
        return Error::PathNotFound;
    }
    const ExpandedPath expanded = ParseExpandedPath(expandedText);
    const std::span<const std::string> components(expanded.components);
    if (components.empty()) {
        // A root has no entry of its own.
        return drives.IsValid(expanded.drive) ? Error::NoMoreFiles : Error::PathNotFound;
    }
    // Everything but the last component must be a directory: for "C:\A\*.TXT" this resolves "A"
    // and leaves "*.TXT" as the name pattern.
    Result<ResolvedLongDirectory> directory =
        ResolveLongDirectory(drives, expanded.drive, components.first(components.size() - 1));
    if (!directory) {
        return directory.ErrorCode();
    }
    Result<std::vector<HostEntry>> entries = ReadHostDirectory(directory->hostPath);
    if (!entries) {
        return entries.ErrorCode();
    }
    const std::string_view namePattern = components.back();
    auto state = std::make_shared<LongSearchState>();
    // A single component, as in "C:\*.*", means the search runs in the root, which has no dot
    // entries.
    if (components.size() > 1) {
        for (const HostEntry& dot : DotEntries(directory->hostPath)) {
            if (MatchesAttributeMask(dot.attributes, attributeMask) &&
                MatchesLongWildcard(namePattern, dot.dosName)) {
                state->found.push_back(LongRecordOf(dot, dot.dosName));
            }
        }
    }
    for (const HostEntry& entry : *entries) {
        if (entry.kind == EntryKind::Special ||
            !MatchesAttributeMask(entry.attributes, attributeMask)) {
            continue;
        }
        std::string longName = LongNameOf({entry.hostName, entry.dosName});
        if (MatchesLongWildcard(namePattern, longName)) {
            state->found.push_back(LongRecordOf(entry, std::move(longName)));
        }
    }
    if (state->found.empty()) {
        return Error::NoMoreFiles;
    }
    return state;
}

// `state` is taken by value: it is often `record.state` itself, which the copy overwrites.
Status TakeNextLongEntry(std::shared_ptr<LongSearchState> state, LongSearchRecord& record) {
    if (!state || state->next >= state->found.size()) {
        return Error::NoMoreFiles;
    }
    record = state->found[state->next++];
    // This must follow the copy, which overwrites the whole record including its state, and it
    // must come last because the move empties the local pointer.
    record.state = std::move(state);
    return {};
}

}  // namespace dos
