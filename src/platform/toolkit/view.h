// The toolkit's plain view: a rectangle of cells that draws itself, takes events and holds data.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/text_memory.h"
#include "platform/toolkit/data_record.h"
#include "platform/toolkit/draw_buffer.h"
#include "platform/toolkit/event.h"
#include "platform/toolkit/geometry.h"
#include "platform/toolkit/palette.h"

namespace tk {

class Group;

enum class ViewState : std::uint16_t {
    Visible = 0x0001,
    CursorVisible = 0x0002,
    CursorInsert = 0x0004,  // a block cursor, which an input line shows in overwrite mode
    Shadow = 0x0008,        // a shadow lies on the views behind, 2 columns right and 1 row down
    Active = 0x0010,        // inside the window that has the focus
    Selected = 0x0020,      // the current view of its owner
    Focused = 0x0040,       // selected, and every owner up to the program is as well
    Disabled = 0x0100,
    Modal = 0x0200,    // running its own event loop
    Exposed = 0x0800,  // set on the program only: the root whose views reach the screen
};

enum class ViewOption : std::uint16_t {
    Selectable = 0x0001,
    PreProcess = 0x0002,   // sees key and command events before the owner's focused view
    PostProcess = 0x0004,  // sees them after the focused view left them alone
};

inline constexpr std::uint16_t kNoHelpContext = 0;
inline constexpr Point kShadowOffset = {2, 1};
inline constexpr std::uint8_t kShadowAttribute = 0x08;

class View {
  public:
    // `bounds` in the owner's coordinates.
    explicit View(Rect bounds);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Group* Owner() const { return owner_; }

    Rect GetBounds() const { return {origin_, origin_ + size_}; }
    Rect GetExtent() const { return {{0, 0}, size_}; }
    Point Origin() const { return origin_; }
    Point Size() const { return size_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    // Moves and resizes the view; the owner redraws what it uncovered, the view draws itself.
    void Locate(Rect bounds);
    void MoveTo(Point origin);
    void GrowTo(Point size);
    // Screen coordinates of a point of the view, and back.
    Point MakeGlobal(Point local) const;
    Point MakeLocal(Point global) const;

    bool GetState(ViewState flag) const { return (state_ & static_cast<std::uint16_t>(flag)) != 0; }
    virtual void SetState(ViewState flag, bool enable);
    bool Visible() const { return GetState(ViewState::Visible); }
    void Show();
    void Hide();
    // Whether the view and all its owners are visible in a tree that reaches the screen.
    bool Exposed() const;
    // Makes a selectable view the current one of its owner.
    void Select();

    bool HasOption(ViewOption option) const {
        return (options_ & static_cast<std::uint16_t>(option)) != 0;
    }
    void SetOption(ViewOption option, bool enable);
    EventMask GetEventMask() const { return eventMask_; }
    void SetEventMask(EventMask mask) { eventMask_ = mask; }

    virtual std::uint16_t GetHelpCtx() const { return helpCtx_; }
    void SetHelpCtx(std::uint16_t context) { helpCtx_ = context; }

    // The view's own palette; the default one is empty and hands indices on to the owner.
    virtual Palette GetPalette() const;
    // The attribute that colour `index` of this view resolves to through the owners' palettes.
    std::uint8_t MapColor(std::uint8_t index) const;

    virtual void Draw();
    // Draws the view if it is exposed, and places the hardware cursor again.
    void DrawView();

    // Returns true when the view acted on the event. A view that takes an event for itself also
    // clears it; one that acted but leaves it uncleared still stops its owner from routing it on.
    virtual bool HandleEvent(Event& event);
    // The next event for a loop that runs in this view, fetched through the owners from the
    // program.
    virtual void GetEvent(Event& event);
    // Puts an event back, to be fetched next.
    virtual void PutEvent(Event event);
    // Follows the mouse while a button is held: fetches events until one of `mask` or the
    // release of the button arrives, and answers whether it was not the release. A view that
    // answers a drag calls it in a loop from its press.
    bool MouseEvent(Event& event, EventMask mask);
    // Whether a screen position lies inside the view.
    bool MouseInView(Point where) const { return GetExtent().Contains(MakeLocal(where)); }

    // The modal loop of a view run by Group::ExecView; a plain view answers kCmdCancel at once.
    virtual std::uint16_t Execute();
    // Ends the loop of the modal view running now with `command`.
    virtual void EndModal(std::uint16_t command);
    // Whether the view agrees to `command` ending its modal loop (kCmdValid: to being run).
    virtual bool Valid(std::uint16_t command);
    // The modal view running now, or nothing when no loop runs in this view's tree.
    View* TopView() const;
    // The view as a group, or nothing for a view without subviews: the focus and the modal views
    // are followed through the tree at every key, faster than a type check per step would.
    virtual Group* AsGroup() { return nullptr; }
    virtual const Group* AsGroup() const { return nullptr; }

    // The size that the view's data takes in the record layout that its dialog documents.
    virtual std::size_t DataSize() const;
    // How many fields of a data record the view takes: one when its data size is not 0, whether
    // it reads and writes that field or not, none when it is 0. A group takes its views' fields.
    virtual std::size_t DataFields() const;
    // Get data and set data: the owner hands the view a writer or reader over exactly its own
    // fields, also an empty one to a view whose data size is 0 (a file list fills itself when its
    // dialog's data is set). A field of the wrong type, or one past the view's own, throws
    // DataRecordError.
    virtual void GetData(DataWriter& out);
    virtual void SetData(DataReader& in);

    Point Cursor() const { return cursor_; }
    void SetCursor(int x, int y);
    void ShowCursor();
    void HideCursor();
    void NormalCursor();
    void BlockCursor();

  protected:
    // Writes cells in view coordinates. Every write is clipped to the view, its owners and the
    // screen, and shows only where no view in front covers it.
    void WriteCells(int x, int y, std::span<const pc::Cell> cells);
    // The first `width` cells of `buffer`, on each of `height` rows from row `y`.
    void WriteLine(int x, int y, int width, int height, const DrawBuffer& buffer);
    // `height` rows of `width` cells each, row after row.
    void WriteBuffer(int x, int y, int width, int height, std::span<const pc::Cell> cells);
    void WriteChar(int x, int y, std::uint8_t character, std::uint8_t colorIndex, int count);
    void WriteStr(int x, int y, std::string_view text, std::uint8_t colorIndex);

    // Where the writes of a tree end: the root shows them when it stands for a screen.
    virtual void WriteToScreen(int row, int column, std::span<const pc::Cell> cells);
    // Tells the root that the cursor of some view may have changed.
    virtual void CursorChanged();
    void ResetCursor();

    // The bounds together with the shadow, if the view casts one.
    Rect ShadowedBounds() const;
    void SetStateBits(ViewState flag, bool enable);

  private:
    friend class Group;

    View* Root();
    const View* Root() const;
    // Hands cells on to the owner, in its coordinates.
    void SendUp(int row, int column, std::span<const pc::Cell> cells);

    Group* owner_ = nullptr;
    Point origin_;
    Point size_;
    std::uint16_t state_ = static_cast<std::uint16_t>(ViewState::Visible);
    std::uint16_t options_ = 0;
    EventMask eventMask_ = kKeyDownEvents | kCommandEvents;
    std::uint16_t helpCtx_ = kNoHelpContext;
    Point cursor_;
};

// The direct message call: hands an event to `receiver`'s handler at once, whatever has the
// focus, and returns whether the receiver acted on it.
bool Message(View* receiver, EventKind what, std::uint16_t command, std::any info = {});

}  // namespace tk
