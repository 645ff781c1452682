// The file dialog's name line: the name, wildcard or directory that the user types or picks.
#pragma once

#include <string>

#include "platform/toolkit/input_line.h"

namespace korvelin {

// An input line that, while the user is elsewhere in the dialog (in the list), shows the entry
// the list has focused: a file's name, or a directory's name followed by "\" and the dialog's
// wildcard, so that confirming it moves into that directory.
class NameLine : public tk::InputLine {
  public:
    // `wildcard` is the dialog's, which lives as long as the line.
    NameLine(tk::Rect bounds, const std::string& wildcard);

    bool HandleEvent(tk::Event& event) override;

  private:
    const std::string& wildcard_;
};

}  // namespace korvelin
