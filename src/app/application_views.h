// The application-wide references through which the program's one-of-a-kind views reach each other.
#pragma once

namespace dos {
class Dos;
}
namespace tk {
class Program;
class StatusLine;
class View;
}  // namespace tk

namespace korvelin {

class FontWorkspace;
class CharTableView;
class GlyphEditorView;
class SampleTextView;

// Each view of the editor's screen exists once. Its constructor enters it here and its destructor
// takes it out again, so a reference is either the live view or empty. The router, the panels,
// the headers and the font operations find one another through these references instead of
// passing pointers around the whole screen.
struct ApplicationViews {
    tk::Program* program = nullptr;  // the application; the dialogs run in its desktop
    dos::Dos* dos = nullptr;         // the DOS services of the running program
    FontWorkspace* workspace = nullptr;
    tk::StatusLine* statusLine = nullptr;
    CharTableView* table = nullptr;
    GlyphEditorView* editor = nullptr;
    SampleTextView* sample = nullptr;
    // The headers and footers that change (the sample panel's title header never does).
    tk::View* fontSourceHeader = nullptr;
    tk::View* fontHeightHeader = nullptr;
    tk::View* tableFooter = nullptr;
    tk::View* editorFooter = nullptr;
    tk::View* sampleFooter = nullptr;
};

ApplicationViews& Views();

// Redraws a registered view if it exists (the references are empty before the layout is built).
void Redraw(tk::View* view);

}  // namespace korvelin
