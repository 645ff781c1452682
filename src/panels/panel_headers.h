// The one-row headers above the three panels and the footers below them.
#pragma once

#include <string>

#include "platform/toolkit/view.h"

namespace korvelin {

// "#65 [41h]": the code in decimal and in hexadecimal, the numbers marked for highlighting.
std::string FormatCharCode(int code);

// Each reads what it shows when it draws; the changing ones enter themselves in the
// application's references so that the panels and the font operations can redraw them.
class FontSourceHeader : public tk::View {
  public:
    explicit FontSourceHeader(tk::Rect bounds);
    ~FontSourceHeader() override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

class FontHeightHeader : public tk::View {
  public:
    explicit FontHeightHeader(tk::Rect bounds);
    ~FontHeightHeader() override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

class SampleTitleHeader : public tk::View {
  public:
    explicit SampleTitleHeader(tk::Rect bounds);
    void Draw() override;
    tk::Palette GetPalette() const override;
};

class TableFooter : public tk::View {
  public:
    explicit TableFooter(tk::Rect bounds);
    ~TableFooter() override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

class EditorFooter : public tk::View {
  public:
    explicit EditorFooter(tk::Rect bounds);
    ~EditorFooter() override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

class SampleFooter : public tk::View {
  public:
    explicit SampleFooter(tk::Rect bounds);
    ~SampleFooter() override;
    void Draw() override;
    tk::Palette GetPalette() const override;
};

}  // namespace korvelin
