// CRT controller state of a text mode: screen geometry, character height and the cursor.
#pragma once

#include <cstdint>

namespace pc {

class Crtc {
  public:
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int CharacterHeight() const { return characterHeight_; }
    int DisplayLines() const { return displayLines_; }

    // A text mode shows DisplayLines() / CharacterHeight() rows (400 lines: 25 rows of 16, 28 of
    // 14, 33 of 12, 50 of 8; 350 lines: 43 rows of 8 and 25 of 14).
    void SetGeometry(int columns, int displayLines, int characterHeight);

    // The cursor spans scan lines start..end of its cell; hidden when disabled (start line bit 5).
    int CursorStart() const { return cursorStart_; }
    int CursorEnd() const { return cursorEnd_; }
    bool CursorVisible() const { return cursorVisible_; }
    int CursorRow() const { return cursorRow_; }
    int CursorColumn() const { return cursorColumn_; }
    void SetCursorShape(int start, int end, bool visible);
    void SetCursorPosition(int row, int column);

  private:
    int columns_ = 80;
    int rows_ = 25;
    int characterHeight_ = 16;
    int displayLines_ = 400;
    int cursorStart_ = 13;
    int cursorEnd_ = 14;
    bool cursorVisible_ = true;
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
};

}  // namespace pc
