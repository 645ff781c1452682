/*
 * Builds the screen in two stages: first the panels that depend on each other, then the insertion
 * of every view into the workspace, which takes ownership. Pointers to the three panels are
 * collected on the way and handed to the workspace at the end.
 */
#include "app/screen_layout.h"

#include <memory>

#include "fontops/title_banner.h"
#include "panels/char_table_view.h"
#include "panels/glyph_editor_view.h"
#include "panels/panel_headers.h"
#include "panels/sample_text_view.h"
#include "platform/toolkit/program.h"

namespace korvelin {

namespace {

constexpr int kBannerRows = 3;

}  // namespace

WorkspacePanels BuildLayout(FontWorkspace& workspace, FontDocument& document, tk::Program& program,
                            dos::Dos& dos) {
    // The panels size themselves from their top-left corners.
    auto editor = std::make_unique<GlyphEditorView>(tk::Rect(37, 5, 53, 21), document, program);
    // The sample view takes a reference to the editor, so the editor has to be created first.
    auto sample =
        std::make_unique<SampleTextView>(tk::Rect(57, 5, 78, 21), document, program, dos, *editor);
    auto table =
        std::make_unique<CharTableView>(tk::Rect(1, 5, 34, 21), document, program.GetMachine());
    auto sampleFooter = std::make_unique<SampleFooter>(tk::Rect(57, 22, 78, 23), *sample);
    // The callback keeps a plain pointer. It stays good after the move below, since only ownership
    // passes and the footer itself does not move.
    sample->OnCursorShown([footer = sampleFooter.get()] { footer->DrawView(); });

    workspace.Insert(std::make_unique<TitleBanner>(tk::Rect(0, 0, workspace.Width(), kBannerRows)));
    workspace.Insert(std::make_unique<TableFooter>(tk::Rect(2, 22, 33, 23), document));
    workspace.Insert(std::make_unique<EditorFooter>(tk::Rect(37, 22, 53, 23), document));
    workspace.Insert(std::move(sampleFooter));
    workspace.Insert(std::make_unique<FontSourceHeader>(tk::Rect(1, 3, 34, 4), document, dos));
    workspace.Insert(std::make_unique<FontHeightHeader>(tk::Rect(36, 3, 54, 4), document));
    workspace.Insert(std::make_unique<SampleTitleHeader>(tk::Rect(56, 3, 79, 4)));
    WorkspacePanels panels;
    // The local pointers are empty after the moves, so the panel addresses come from what Insert
    // returns.
    panels.editor = &workspace.Insert(std::move(editor));
    panels.sample = &workspace.Insert(std::move(sample));
    panels.table = &workspace.Insert(std::move(table));
    workspace.SetPanels(panels);
    return panels;
}

}  // namespace korvelin
