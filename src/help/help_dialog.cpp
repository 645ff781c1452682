/*
 * Gives help windows their palette from a fixed table, starting with window colour 1.
 */
#include "help/help_dialog.h"

#include <array>
#include <cstdint>

namespace korvelin {

namespace {

constexpr std::array<std::uint8_t, 6> kHelpPalette = {37, 38, 39, 40, 41, 42};

}  // namespace

tk::Palette HelpDialog::GetPalette() const {
    return kHelpPalette;
}

}  // namespace korvelin
