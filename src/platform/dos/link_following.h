// Following the symbolic links a save is about to write through, as the kernel would allow.
#pragma once

#include <filesystem>

#include "platform/dos/result.h"

namespace dos {

// The file a chain of symbolic links ends at; the last one may not exist yet. A link in a sticky
// world-writable directory (/tmp) is followed only when this user or the directory's owner owns
// it, the rule of the kernel's protected symlinks: otherwise another user could plant a link there
// that makes a save by root rewrite a file elsewhere. Such a link, a loop and an unreadable link
// fail with AccessDenied.
Result<std::filesystem::path> FollowLinks(std::filesystem::path path);

}  // namespace dos
