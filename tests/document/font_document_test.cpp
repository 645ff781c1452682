// The font document on its own, without a screen: what each change tells its listeners, and the
// modified mark as the history moves past the saved state.
#include "document/font_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/unicode_table_edit.h"
#include "support/busy_font.h"

namespace korvelin {
namespace {

using testsupport::BusyFont;

class Recorder : public DocumentListener {
  public:
    void DocumentChanged(const DocumentChange& change) override { changes.push_back(change); }
    std::vector<DocumentChange> changes;
};

// Glyphs 256..511 unlike any of the first 256.
FontImage UpperFont() {
    FontImage font = BusyFont();
    for (GlyphSlot& slot : font.slots) {
        slot[2] ^= 0x5A;
    }
    return font;
}

// The state of a console font of 512 glyphs as a load hands it over.
DocumentState FontOf512Glyphs() {
    ConsoleFontExtras extras;
    extras.upperGlyphs = UpperFont();
    return {"BIG.PSF", false, {FontFormat::Psf2, false}, extras};
}

void InvertRowZero(FontImage& font, int first, int last) {
    for (int code = first; code <= last; ++code) {
        font[static_cast<std::size_t>(code)][0] ^= 0xFF;
    }
}

// The helpers are public: the table of cases below sets each case up through them.
class FontDocumentTest : public testing::Test {
  public:
    FontDocumentTest() {
        document.ReplaceFont(BusyFont(), 16, {"FONT.FNT", false});
        document.AddListener(recorder);
    }
    ~FontDocumentTest() override { document.RemoveListener(recorder); }

    void SelectCodes(int first, int last) {
        document.SelectBlock({static_cast<std::int16_t>(last), static_cast<std::int16_t>(first)});
    }
    void Edit(int first, int last) {
        document.EditGlyphs(first, last,
                            [=](FontImage& font) { InvertRowZero(font, first, last); });
    }
    // What the one operation told: exactly one change, returned; a failure otherwise.
    DocumentChange Only(const std::function<void()>& operation) {
        recorder.changes.clear();
        operation();
        EXPECT_EQ(recorder.changes.size(), 1U);
        return recorder.changes.empty() ? DocumentChange{} : recorder.changes.front();
    }

    FontDocument document;
    Recorder recorder;
};

struct ChangeCase {
    std::string name;
    std::function<void(FontDocumentTest&)> setUp;
    std::function<void(FontDocument&)> operation;
    DocumentChange expected;
};

// Each operation tells every listener once, naming all it changed and nothing else.
TEST_F(FontDocumentTest, EachChangeIsToldOnceWithWhatItChanged) {
    const std::vector<ChangeCase> cases = {
        {"the first edit, which marks the font modified",
         [](FontDocumentTest& t) { t.SelectCodes(40, 42); },
         [](FontDocument& d) {
             d.EditGlyphs(40, 42, [](FontImage& font) { InvertRowZero(font, 40, 42); });
         },
         {.glyphs = GlyphRange{40, 42}, .name = true}},
        {"a second edit, the mark already set",
         [](FontDocumentTest& t) { t.Edit(1, 1); },
         [](FontDocument& d) {
             d.EditGlyphs(7, 9, [](FontImage& font) { InvertRowZero(font, 7, 9); });
         },
         {.glyphs = GlyphRange{7, 9}}},
        {"a height change",
         [](FontDocumentTest& t) { t.SelectCodes(3, 5); },
         [](FontDocument& d) { d.ChangeHeight(8); },
         {.glyphs = GlyphRange{0, 255}, .height = true, .block = true, .name = true}},
        {"a paste over the block",
         [](FontDocumentTest& t) {
             t.SelectCodes(65, 66);
             t.document.CopyBlockToBuffer();
             t.SelectCodes(100, 103);
         },
         [](FontDocument& d) { d.PasteBuffer(OverlayMode::Xor); },
         {.glyphs = GlyphRange{100, 103}, .name = true}},
        {"an undo, which brings back the block and the clear mark",
         [](FontDocumentTest& t) {
             t.SelectCodes(20, 30);
             t.Edit(20, 30);
             t.SelectCodes(200, 200);
         },
         [](FontDocument& d) { d.Undo(); },
         {.glyphs = GlyphRange{20, 30}, .block = true, .name = true}},
        {"a new font",
         [](FontDocumentTest& t) { t.Edit(0, 0); },
         [](FontDocument& d) {
             d.ReplaceFont(BusyFont(), 14, {"OTHER.FNT", false});
         },
         {.glyphs = GlyphRange{0, 255}, .height = true, .block = true, .name = true, .half = true}},
        {"the other half of a font of 512 glyphs",
         [](FontDocumentTest& t) {
             t.document.ReplaceFont(BusyFont(), 16, FontOf512Glyphs());
             t.SelectCodes(3, 5);
         },
         [](FontDocument& d) { d.SwitchHalf(); },
         {.glyphs = GlyphRange{0, 255}, .block = true, .name = true, .half = true}},
        {"an undo of an edit in the half not shown",
         [](FontDocumentTest& t) {
             t.document.ReplaceFont(BusyFont(), 16, FontOf512Glyphs());
             t.document.SwitchHalf();
             t.Edit(44, 44);
             t.document.SwitchHalf();
         },
         [](FontDocument& d) { d.Undo(); },
         {.glyphs = GlyphRange{0, 255}, .block = true, .name = true, .half = true}},
        {"a save",
         [](FontDocumentTest& t) { t.Edit(0, 0); },
         [](FontDocument& d) {
             d.SetState({"SAVED.FNT", false});
         },
         {.glyphs = std::nullopt, .name = true}},
        {"Alt-O on a block with a changed glyph",
         [](FontDocumentTest& t) {
             t.Edit(6, 6);
             t.SelectCodes(5, 8);
         },
         [](FontDocument& d) { d.RevertBlock(); },
         {.glyphs = GlyphRange{5, 8}}},
        {"a move of the current character",
         [](FontDocumentTest&) {},
         [](FontDocument& d) { d.MoveCurrentChar(300, false); },
         {.glyphs = std::nullopt, .block = true}},
        {"the glyphs hidden",
         [](FontDocumentTest&) {},
         [](FontDocument& d) { d.SetGlyphsHidden(true); },
         {.glyphs = std::nullopt, .glyphsShown = true}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        document.ReplaceFont(BusyFont(), 16, {"FONT.FNT", false});
        c.setUp(*this);
        EXPECT_EQ(Only([&] { c.operation(document); }), c.expected);
    }
}

TEST_F(FontDocumentTest, AnEditChangesOnlyItsRangeAndIsTakenBackWhole) {
    const FontImage before = document.Font();
    Edit(10, 12);
    for (int code = 0; code < kGlyphCount; ++code) {
        const bool inRange = code >= 10 && code <= 12;
        EXPECT_EQ(document.Font()[static_cast<std::size_t>(code)] ==
                      before[static_cast<std::size_t>(code)],
                  !inRange)
            << "code " << code;
    }
    document.Undo();
    EXPECT_TRUE(document.Font() == before);
}

// F4 cuts every glyph below the new height and the buffer with them; the undo brings the rows
// back, the height too, and the block collapses as after F4.
TEST_F(FontDocumentTest, AHeightChangeCutsTheFontAndTheBufferAndUndoesWhole) {
    const FontImage before = document.Font();
    SelectCodes(0, 3);
    document.CopyBlockToBuffer();
    SelectCodes(9, 12);
    document.ChangeHeight(6);
    EXPECT_EQ(document.Height(), 6);
    EXPECT_EQ(document.First(), 0);
    EXPECT_EQ(document.Last(), 0);
    for (std::size_t code = 0; code < 256; ++code) {
        for (std::size_t row = 6; row < 32; ++row) {
            ASSERT_EQ(document.Font()[code][row], 0) << code << "," << row;
        }
    }
    document.Undo();
    EXPECT_EQ(document.Height(), 16);
    EXPECT_TRUE(document.Font() == before);
    // The buffer keeps its cut rows: a paste at 16 rows lays zeros below row 6.
    document.PasteBuffer(OverlayMode::Copy);
    EXPECT_EQ(document.Font()[0][5], before[0][5]);
    EXPECT_EQ(document.Font()[0][6], 0);
}

// The mark is clear exactly at the state last saved or loaded, however the history gets there.
TEST_F(FontDocumentTest, TheMarkFollowsTheSavedState) {
    EXPECT_FALSE(document.FontModified());
    Edit(1, 1);
    EXPECT_TRUE(document.FontModified());
    document.SetState({"FONT.FNT", false});
    EXPECT_FALSE(document.FontModified());
    Edit(2, 2);
    EXPECT_TRUE(document.FontModified());
    document.Undo();
    EXPECT_FALSE(document.FontModified()) << "back at the saved state";
    document.Undo();
    EXPECT_TRUE(document.FontModified()) << "before the saved state";
    document.Redo();
    EXPECT_FALSE(document.FontModified());
    document.Redo();
    EXPECT_TRUE(document.FontModified());
    // An edit after undoing past the save leaves the saved state out of reach.
    document.Undo();
    document.Undo();
    Edit(3, 3);
    document.Undo();
    EXPECT_TRUE(document.FontModified());
}

TEST_F(FontDocumentTest, ANewFontMarkedModifiedStaysSoUntilSaved) {
    document.ReplaceFont(BusyFont(), 9, {"+GAME.EXE", true});
    EXPECT_TRUE(document.FontModified());
    EXPECT_FALSE(document.State().HasOwnFile());
    document.Undo();
    EXPECT_TRUE(document.FontModified()) << "nothing to undo";
}

// An empty buffer, a cancelled overlay and a step that is not there change nothing and tell no
// one; a listener removed hears nothing more.
TEST_F(FontDocumentTest, WhatChangesNothingTellsNoOne) {
    document.PasteBuffer(OverlayMode::Copy);
    document.CopyBlockToBuffer();
    document.PasteBuffer(OverlayMode::Cancelled);
    document.Undo();
    document.Redo();
    EXPECT_TRUE(recorder.changes.empty());
    document.RemoveListener(recorder);
    Edit(0, 0);
    EXPECT_TRUE(recorder.changes.empty());
    document.AddListener(recorder);
}

// A font of 512 glyphs: the document holds glyphs 256..511 itself, shows one half at a time,
// edits only the half shown and takes a step back in its own half, showing that half first.
TEST_F(FontDocumentTest, AFontOf512GlyphsIsEditedHalfByHalf) {
    document.ReplaceFont(BusyFont(), 16, FontOf512Glyphs());
    EXPECT_EQ(document.GlyphCount(), 512);
    EXPECT_FALSE(document.State().consoleExtras->upperGlyphs) << "the document holds them";
    EXPECT_EQ(document.ShownHalfBase(), 0);
    document.SwitchHalf();
    EXPECT_EQ(document.ShownHalfBase(), 256);
    EXPECT_TRUE(document.Font() == UpperFont());

    SelectCodes(44, 44);
    Edit(44, 44);
    EXPECT_TRUE(document.LowerGlyphs() == BusyFont());
    EXPECT_NE(document.UpperGlyphs()[44], UpperFont()[44]);
    EXPECT_TRUE(document.FontModified());

    document.SwitchHalf();
    SelectCodes(7, 9);
    document.Undo();
    EXPECT_EQ(document.ShownHalfBase(), 256) << "the undo shows the half of its step";
    EXPECT_EQ(document.First(), 44);
    EXPECT_TRUE(document.UpperGlyphs() == UpperFont());
    EXPECT_FALSE(document.FontModified());
    document.SwitchHalf();
    document.Redo();
    EXPECT_EQ(document.ShownHalfBase(), 256);
    EXPECT_NE(document.UpperGlyphs()[44], UpperFont()[44]);

    // The buffer carries glyphs from one half to the other.
    document.CopyBlockToBuffer();
    document.SwitchHalf();
    SelectCodes(1, 1);
    document.PasteBuffer(OverlayMode::Copy);
    EXPECT_TRUE(std::equal(document.UpperGlyphs()[44].begin(),
                           document.UpperGlyphs()[44].begin() + 16,
                           document.LowerGlyphs()[1].begin()));

    // A new font of 256 glyphs has no other half.
    document.ReplaceFont(BusyFont(), 16, {"SMALL.FNT", false});
    EXPECT_EQ(document.GlyphCount(), 256);
    recorder.changes.clear();
    document.SwitchHalf();
    EXPECT_EQ(document.ShownHalfBase(), 0);
    EXPECT_TRUE(recorder.changes.empty());
}

// F4 cuts both halves, and its undo brings both back, whichever half is shown.
TEST_F(FontDocumentTest, AHeightChangeCutsBothHalves) {
    document.ReplaceFont(BusyFont(), 16, FontOf512Glyphs());
    document.SwitchHalf();
    document.ChangeHeight(8);
    EXPECT_EQ(document.ShownHalfBase(), 256);
    for (const FontImage* half : {&document.LowerGlyphs(), &document.UpperGlyphs()}) {
        for (std::size_t code = 0; code < 256; ++code) {
            ASSERT_EQ((*half)[code][8], 0) << code;
        }
    }
    document.SwitchHalf();
    document.Undo();
    EXPECT_TRUE(document.LowerGlyphs() == BusyFont());
    EXPECT_TRUE(document.UpperGlyphs() == UpperFont());
    EXPECT_EQ(document.Height(), 16);
}

TEST_F(FontDocumentTest, TheCurrentCharacterWrapsAndTheAnchorStaysOnlyWhenAsked) {
    document.MoveCurrentChar(-1, false);
    EXPECT_EQ(document.Block(), (CharSelection{255, 255}));
    document.MoveCurrentChar(250, true);
    EXPECT_EQ(document.Block(), (CharSelection{250, 255}));
    EXPECT_EQ(document.First(), 250);
    EXPECT_EQ(document.Last(), 255);
    document.MoveCurrentChar(256 + 4, false);
    EXPECT_EQ(document.Block(), (CharSelection{4, 4}));
}

// A glyph counts as changed while its rows in use differ from the file's: the rows F4 cuts count
// for nothing. Alt-O brings back the block's glyphs alone, as a step, and with nothing changed in
// the block it tells nothing and makes no step; a save makes the saved glyphs the file's.
TEST_F(FontDocumentTest, GlyphsCompareWithTheFileInTheRowsInUse) {
    Edit(10, 12);
    EXPECT_EQ(document.ChangedGlyphs(0, 255), 3);
    SelectCodes(11, 20);
    document.RevertBlock();
    EXPECT_EQ(document.ChangedGlyphs(0, 255), 1);
    EXPECT_TRUE(document.GlyphChanged(10));
    const GlyphSlot file = BusyFont()[11];
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 16, document.Font()[11].begin()));

    recorder.changes.clear();
    document.RevertBlock();
    EXPECT_TRUE(recorder.changes.empty());
    document.Undo();
    EXPECT_EQ(document.ChangedGlyphs(0, 255), 3) << "the undo took back Alt-O, not the edit";

    document.ChangeHeight(6);
    EXPECT_EQ(document.ChangedGlyphs(0, 255), 3) << "only the edited glyphs, whatever F4 cut";
    SelectCodes(0, 255);
    document.RevertBlock();
    EXPECT_EQ(document.ChangedGlyphs(0, 255), 0);
    for (std::size_t row = 6; row < 32; ++row) {
        EXPECT_EQ(document.Font()[10][row], 0) << "row " << row << " stays under the height";
    }

    Edit(30, 30);
    document.SetState({"SAVED.FNT", false});
    EXPECT_EQ(document.ChangedGlyphs(0, 255), 0);
    document.Undo();
    EXPECT_TRUE(document.GlyphChanged(30)) << "the saved glyph is now the file's";
}

// A change of the Unicode table is one step: its glyph's block comes back with it, no glyph
// changes, the mark follows, and a font without extras keeps the ones the table brought.
TEST_F(FontDocumentTest, AChangeOfTheUnicodeTableIsOneStep) {
    EXPECT_FALSE(document.CharacterTable());
    UnicodeTable table = StartingUnicodeTable(256, true);
    table[65].codePoints = {U'\u0410'};
    SelectCodes(65, 65);
    const FontImage glyphs = document.Font();
    const DocumentChange changed = Only([&] { document.ChangeUnicodeTable(65, table); });
    EXPECT_TRUE(changed.characters);
    EXPECT_TRUE(changed.name);
    EXPECT_FALSE(changed.glyphs);
    ASSERT_TRUE(document.CharacterTable());
    EXPECT_EQ(document.CharacterTable()->table, table);
    EXPECT_TRUE(document.FontModified());

    SelectCodes(3, 9);
    const DocumentChange undone = Only([&] { document.Undo(); });
    EXPECT_TRUE(undone.characters);
    EXPECT_TRUE(undone.block);
    EXPECT_EQ(document.First(), 65);
    EXPECT_EQ(document.Last(), 65);
    EXPECT_FALSE(document.CharacterTable());
    EXPECT_FALSE(document.FontModified());
    EXPECT_TRUE(document.Font() == glyphs);

    document.Redo();
    ASSERT_TRUE(document.CharacterTable());
    EXPECT_EQ(document.CharacterTable()->table[65].codePoints, std::vector<char32_t>{U'\u0410'});
    EXPECT_TRUE(document.FontModified());
}

}  // namespace
}  // namespace korvelin
