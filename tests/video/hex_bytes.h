// Byte lists written the way the program's tables are printed: "2F 0B 00".
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace korvelin {

inline std::vector<int> HexBytes(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> bytes;
    int value = 0;
    while (in >> std::hex >> value) {
        bytes.push_back(value);
    }
    return bytes;
}

}  // namespace korvelin
