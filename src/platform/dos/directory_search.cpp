/*
 * Runs a search as a snapshot: StartSearch reads the directory once and keeps each matching entry
 * in a SearchState, and TakeNextEntry hands these out one per call. The record carries the shared
 * state back in, so files created or deleted after the start do not change what is found.
 */
#include "platform/dos/directory_search.h"

#include <algorithm>
#include <span>

#include "platform/dos/host_attributes.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/name_resolver.h"
#include "platform/dos/path_expansion.h"
#include "platform/dos/wildcard.h"

namespace dos {
namespace {

// Leaves `state` empty. A stored record that pointed to the SearchState holding it would form a
// shared_ptr cycle that is never freed.
SearchRecord RecordOf(const HostEntry& entry, std::string dosName) {
    SearchRecord record;
    record.attributes = entry.attributes;
    const PackedDateTime stamp = PackDateTime(entry.modified);
    record.date = stamp.date;
    record.time = stamp.time;
    // DOS gives directories no size.
    if (entry.kind == EntryKind::File) {
        // Clipped in 64 bits before the cast, which would otherwise wrap: 5 GiB would show as 1
        // GiB.
        record.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(entry.size, UINT32_MAX));
    }
    record.name = std::move(dosName);
    return record;
}

}  // namespace

bool MatchesAttributeMask(std::uint8_t attributes, std::uint8_t attributeMask) {
    constexpr std::uint8_t kSelective = attr::kHidden | attr::kSystem | attr::kDirectory;
    // Leaves the selective bits that the mask lacks. A hidden directory (0x12) under mask 0x10
    // leaves 0x02 and is rejected; read-only and archive bits never count.
    return (attributes & kSelective & ~attributeMask) == 0;
}

Result<std::shared_ptr<SearchState>> StartSearch(const DriveTable& drives, std::string_view pattern,
                                                 std::uint8_t attributeMask) {
    const ExpandedPath expanded = ParseExpandedPath(drives.Expand(pattern));
    const std::span<const std::string> components(expanded.components);
    if (components.empty()) {
        // A root has no entry of its own.
        return drives.IsValid(expanded.drive) ? Error::NoMoreFiles : Error::PathNotFound;
    }
    Result<ResolvedDirectory> directory =
        ResolveDirectory(drives, expanded.drive, components.first(components.size() - 1));
    if (!directory) {
        return directory.ErrorCode();
    }
    Result<std::vector<HostEntry>> entries = ReadHostDirectory(directory->hostPath);
    if (!entries) {
        return entries.ErrorCode();
    }
    const std::string_view namePattern = components.back();
    auto state = std::make_shared<SearchState>();
    // Expansion has resolved "..", so a single component means the root, which has no dot entries.
    if (components.size() > 1) {
        for (const HostEntry& dot : DotEntries(directory->hostPath)) {
            if (MatchesAttributeMask(dot.attributes, attributeMask) &&
                MatchesWildcard(namePattern, dot.dosName)) {
                state->found.push_back(RecordOf(dot, dot.dosName));
            }
        }
    }
    for (const HostEntry& entry : *entries) {
        if (entry.kind != EntryKind::Special &&
            MatchesAttributeMask(entry.attributes, attributeMask) &&
            MatchesWildcard(namePattern, entry.dosName)) {
            state->found.push_back(RecordOf(entry, entry.dosName));
        }
    }
    if (state->found.empty()) {
        return Error::NoMoreFiles;
    }
    return state;
}

// `state` is taken by value: it is often `record.state` itself, which the copy overwrites.
Status TakeNextEntry(std::shared_ptr<SearchState> state, SearchRecord& record) {
    if (!state || state->next >= state->found.size()) {
        return Error::NoMoreFiles;
    }
    record = state->found[state->next++];
    // The assignment above copied a stored record's empty state over the caller's; without this
    // line the next call would find nothing.
    record.state = std::move(state);
    return {};
}

}  // namespace dos
