/*
 * Cuts a failing script down greedily, asking CountDeliveries whether a cut still parses before it
 * spends one of the runs.
 */
#include "soak/script_shrinker.h"

namespace soak {

Script ShrinkScript(Script script, const std::function<bool(const Script&)>& stillFails, int runs) {
    for (std::size_t length = script.size() / 2; length >= 1 && runs > 0; length /= 2) {
        for (std::size_t at = 0; at < script.size() && runs > 0;) {
            Script shorter = script;
            const auto from = shorter.begin() + static_cast<std::ptrdiff_t>(at);
            shorter.erase(from,
                          from + static_cast<std::ptrdiff_t>(std::min(length, script.size() - at)));
            if (CountDeliveries(shorter) && (--runs, stillFails(shorter))) {
                // `at` stays put here, because the words after the cut have moved down to that
                // position.
                script = std::move(shorter);
            } else {
                at += length;
            }
        }
    }
    return script;
}

}  // namespace soak
