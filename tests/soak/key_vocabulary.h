// The keys a soak session types: what the program binds, weighted so that every dialog is
// entered often, and the names typed into the file dialog, on C: and on Z:, which the soak gives
// a folder of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace soak {

// One session's script: drive script words, each one token, in the order typed.
using Script = std::vector<std::string>;

class KeyVocabulary {
  public:
    KeyVocabulary();

    // Words until they hold at least `keys` deliveries; a Shift key held at the end stays held.
    Script Session(std::mt19937_64& random, std::size_t keys) const;

  private:
    struct Entry {
        std::string word;
        int weight;
    };

    std::string Pick(std::mt19937_64& random, bool& leftHeld, bool& rightHeld) const;

    std::vector<Entry> entries_;
    std::vector<std::string> names_;
    mutable std::discrete_distribution<std::size_t> choose_;
};

// The number of deliveries of a script, the way korvelin-drive turns it into key presses;
// nothing when it is no valid script.
std::optional<std::size_t> CountDeliveries(const Script& script);
// The script as korvelin-drive reads it: one word a line.
std::string ScriptText(const Script& script);

}  // namespace soak
