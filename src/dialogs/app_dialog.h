// The dialog window that every dialog of the program is built on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/toolkit/dialog.h"

namespace korvelin {

// A dialog that runs in the desktop through RunDialog: while its loop runs it lowers the drawing
// lock that RunDialog raised, so that the desktop is drawn once with the dialog and its shadow,
// and it raises the lock again before the run ends so that both vanish together.
class AppDialog : public tk::Dialog {
  public:
    AppDialog(tk::Rect bounds, std::string title);

    std::uint16_t Execute() override;
    // Dialog colours 1 to 30 are application entries 8 to 37.
    tk::Palette GetPalette() const override;

    // The program's own frame over the window's whole extent.
    static std::unique_ptr<tk::Frame> InitFrame(tk::Rect extent);
};

}  // namespace korvelin
