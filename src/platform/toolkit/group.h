// A group: a view that owns views, routes events to them, keeps the focus and runs modal loops.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/toolkit/commands.h"
#include "platform/toolkit/view.h"

namespace tk {

class OffscreenCells;

// How a group holds one of its views: it owns every view inserted into it, and only borrows a
// view that it runs modally for a caller who keeps it.
struct SubviewHold {
    bool owned = true;
    void operator()(View* view) const {
        if (owned) {
            delete view;
        }
    }
};
using Subview = std::unique_ptr<View, SubviewHold>;

class Group : public View {
  public:
    explicit Group(Rect bounds);
    ~Group() override;

    // Inserts the view in front of all others; a visible selectable view in front becomes the
    // current one.
    template <std::derived_from<View> V>
    V& Insert(std::unique_ptr<V> view) {
        V& inserted = *view;
        InsertAt(subviews_.size(), Subview(view.release()));
        return inserted;
    }
    // Inserts the view directly in front of `target`; in front of all when `target` is not in
    // the group.
    template <std::derived_from<View> V>
    V& InsertBefore(std::unique_ptr<V> view, View& target) {
        V& inserted = *view;
        const std::optional<std::size_t> at = IndexOf(&target);
        InsertAt(at ? *at + 1 : subviews_.size(), Subview(view.release()));
        return inserted;
    }
    // Takes the view out of the group and hands it back (nothing if it is not in the group, or
    // if it is a view the group runs for a caller, who keeps it); the group redraws what it
    // covered.
    std::unique_ptr<View> Remove(View& view);
    void Destroy(View& view) { Remove(view); }

    // The views from the back to the front, which is their order of insertion unless one was
    // inserted in front of another.
    std::span<const Subview> Subviews() const { return subviews_; }
    bool Holds(const View* view) const { return IndexOf(view).has_value(); }

    View* Current() const { return current_; }
    // The old current view loses its selected and focused states, the new one gains them.
    void SetCurrent(View* view);
    // Moves to the next selectable view in insertion order (what Tab does), wrapping around, or
    // to the previous one.
    void SelectNext();
    void SelectPrevious();
    // Makes the frontmost visible selectable view current, or none.
    void ResetCurrent();

    // Draws every view at once: the subviews go to an off-screen copy first, which then reaches
    // the screen in one pass.
    void Draw() override;
    // While the lock count is above zero nothing the group's views draw reaches the screen; the
    // unlock that brings it back to zero draws the group once.
    void Lock();
    void Unlock();
    bool Locked() const { return lockCount_ > 0; }

    // Key and command events go to the views that ask for pre-processing, then to the current
    // view, then to the views that ask for post-processing, and stop at the first view that acts
    // on them; broadcasts go to every view until one clears them.
    bool HandleEvent(Event& event) override;

    // Runs `view`, which belongs to no group, modally inside this group: inserts it in front,
    // makes it current, runs its loop and takes it out again. The caller keeps the view all the
    // while: its pointer stays valid during the run (the view's own handlers, or views run from
    // inside it, may reach the view through it), and it must outlive the run. The view that was
    // current keeps its selected state meanwhile but gives up the focus, and gets it back
    // afterwards. A view that already belongs to a group is not run and answers kCmdCancel.
    std::uint16_t ExecView(View& view);
    // The same for a view that the caller holds; no view answers kCmdCancel.
    template <std::derived_from<View> V>
    std::uint16_t ExecView(const std::unique_ptr<V>& view) {
        return view != nullptr ? ExecView(*view) : kCmdCancel;
    }
    // Fetches and handles events until EndModal sets a command that Valid accepts.
    std::uint16_t Execute() override;
    void EndModal(std::uint16_t command) override;
    // Valid when every view is valid for the command.
    bool Valid(std::uint16_t command) override;

    // The data of the views, one after the other from the back to the front.
    std::size_t DataSize() const override;
    std::size_t DataFields() const override;
    void GetData(DataWriter& out) override;
    void SetData(DataReader& in) override;

    // The current view's help context when it has one, else the group's own.
    std::uint16_t GetHelpCtx() const override;
    void SetState(ViewState flag, bool enable) override;

    // Whether a visible view in front of `child` covers the point (group coordinates).
    bool CoveredInFront(const View& child, Point point) const;

  protected:
    // Runs the group's own loop as the modal view of its tree (what a program's Run does).
    std::uint16_t RunModal();
    // Redraws the views behind `view` inside `area` (group coordinates).
    void RedrawUnder(Rect area, const View& view);
    // The modal view running now (kept by the root of the tree).
    View* ModalTop() const { return modalTop_; }
    Group* AsGroup() override { return this; }
    const Group* AsGroup() const override { return this; }

  private:
    friend class View;

    enum class SelectMode { Normal, Enter, Leave };

    class ModalSession;

    void InsertAt(std::size_t index, Subview view);
    std::optional<std::size_t> IndexOf(const View* view) const;
    void SetCurrent(View* view, SelectMode mode);
    void FocusView(View* view, bool enable);
    void SelectInOrder(bool forwards);
    View* FrontmostSelectable() const;
    std::vector<View*> FrontToBack() const;
    bool Deliver(View& view, Event& event) const;
    bool RouteFocused(Event& event);
    bool RouteToAll(Event& event);
    bool RouteToPointer(Event& event);
    void WriteFromSubview(const View& child, int row, int column, std::span<const pc::Cell> cells);
    bool FrontViewMayReach(const View& child, int row, int first, int last) const;
    void PassOn(int row, int column, std::span<const pc::Cell> cells);

    std::vector<Subview> subviews_;
    View* current_ = nullptr;
    int lockCount_ = 0;
    OffscreenCells* offscreen_ = nullptr;
    std::optional<Rect> clip_;
    std::uint16_t endState_ = 0;
    View* modalTop_ = nullptr;  // kept by the root: the modal view running now
};

}  // namespace tk
