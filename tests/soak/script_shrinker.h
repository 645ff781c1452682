// Shortening a failing soak script: words are removed while the same failure still shows.
#pragma once

#include <functional>

#include "soak/key_vocabulary.h"

namespace soak {

// Removes runs of words, halving the run length down to single words, keeping every removal
// after which `stillFails` holds; at most `runs` calls of `stillFails`. A removal that leaves no
// valid script (a Shift released that is not held) is not tried.
Script ShrinkScript(Script script, const std::function<bool(const Script&)>& stillFails, int runs);

}  // namespace soak
