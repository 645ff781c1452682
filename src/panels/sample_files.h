// .SMP files: the sample text as 336 raw bytes, row by row, loaded and saved through the file
// dialog.
#pragma once

#include <optional>
#include <string_view>

#include "panels/sample_text_view.h"
#include "platform/dos/dos.h"

namespace tk {
class Program;
}

namespace korvelin {

class SampleTextView;

// The first 336 bytes of the file, when it opens and that many can be read.
std::optional<SampleText> ReadSampleText(dos::Dos& dos, std::string_view name);

// The same, telling also whether a read failed (a read error, not a file too short).
struct SampleRead {
    std::optional<SampleText> text;
    bool readFailed = false;
};
SampleRead ReadSampleFile(dos::Dos& dos, std::string_view name);

// Ctrl-F3: the first 336 bytes of a file chosen in the file dialog become the sample text. A file
// that is shorter, or cannot be read whole, keeps the text as it was and is reported.
// The dialogs and messages of both stand in `program`'s desktop.
void LoadSampleFile(tk::Program& program, dos::Dos& dos, SampleTextView& panel);

// Ctrl-F2: writes the sample text to a file chosen in the file dialog, asking before an existing
// one is overwritten. The file is replaced only once every byte is written; a failed save leaves
// the old one as it was and says so.
void SaveSampleFile(tk::Program& program, dos::Dos& dos, const SampleTextView& panel);

}  // namespace korvelin
