// The one-row headers above the three panels and the footers below them.
#pragma once

#include <string>

#include "panels/document_view.h"

namespace dos {
class Dos;
}

namespace korvelin {

class SampleTextView;

// "#65 [41h]", "#300 [12Ch]": the glyph code in decimal and in hexadecimal, the numbers marked
// for highlighting.
std::string FormatCharCode(int code);

// Each reads what it shows when it draws, and redraws itself when that changes.

// Where the working font came from, and the modified mark; the names are shown as `dos` shortens
// them.
class FontSourceHeader : public DocumentView {
  public:
    FontSourceHeader(tk::Rect bounds, FontDocument& document, dos::Dos& dos);
    void DocumentChanged(const DocumentChange& change) override;
    void Draw() override;
    tk::Palette GetPalette() const override;

  private:
    dos::Dos& dos_;
};

class FontHeightHeader : public DocumentView {
  public:
    FontHeightHeader(tk::Rect bounds, FontDocument& document);
    void DocumentChanged(const DocumentChange& change) override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

class SampleTitleHeader : public tk::View {
  public:
    explicit SampleTitleHeader(tk::Rect bounds);
    void Draw() override;
    tk::Palette GetPalette() const override;
};

// The block's codes.
class TableFooter : public DocumentView {
  public:
    TableFooter(tk::Rect bounds, FontDocument& document);
    void DocumentChanged(const DocumentChange& change) override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

// The block's length.
class EditorFooter : public DocumentView {
  public:
    EditorFooter(tk::Rect bounds, FontDocument& document);
    void DocumentChanged(const DocumentChange& change) override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

// The code under the sample cursor; the sample panel tells it when to redraw.
class SampleFooter : public tk::View {
  public:
    SampleFooter(tk::Rect bounds, const SampleTextView& sample);
    void Draw() override;
    tk::Palette GetPalette() const override;

  private:
    const SampleTextView& sample_;
};

}  // namespace korvelin
