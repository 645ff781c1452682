// F7 and Ctrl-F7: the font or the sample text written as source text for other programs.
#pragma once

namespace dos {
class Dos;
}
namespace tk {
class Program;
}

namespace korvelin {

class FontDocument;
class SampleTextView;

enum class ExportKind { Font, Sample };

// Asks for the syntax and the extent (everything, or the table's block or the sample's block),
// then for the file in the file dialog, and before replacing an existing file whether to. The
// file is written whole or not at all, behind the busy notice; a file that could not be written
// is reported, and a file that was there stays as it was. Nothing in the document or the sample
// changes.
void ExportSource(tk::Program& program, dos::Dos& dos, const FontDocument& document,
                  const SampleTextView& sample, ExportKind kind);

}  // namespace korvelin
