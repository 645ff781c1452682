/*
 * Runs a view, or the group itself, as the modal view and returns the command that ended it.
 * ExecView borrows a view for the length of a ModalSession, while RunModal only marks its own
 * group; both record the running view in the root's modalTop_ and restore the previous one in a
 * destructor, so runs can nest.
 */
#include <algorithm>
#include <memory>

#include "platform/toolkit/group.h"

namespace tk {

// Runs a view modally in a group and puts everything back as it was, also when a machine stop
// passes through the loop.
class Group::ModalSession {
  public:
    ModalSession(Group& group, View& view)
        : group_(group),
          view_(view),
          root_(group.Root()->AsGroup()),
          savedCurrent_(group.current_),
          savedTop_(root_ != nullptr ? root_->modalTop_ : nullptr),
          wasSelectable_(view_.HasOption(ViewOption::Selectable)) {
        // Not selectable while it is inserted and taken out, so that the group's current view
        // is chosen here and not by the insertion.
        view_.SetOption(ViewOption::Selectable, false);
        view_.SetState(ViewState::Modal, true);
        if (root_ != nullptr) {
            root_->modalTop_ = &view_;
        }
        group_.SetCurrent(&view_, SelectMode::Enter);
        // The borrowed hold never deletes, so taking the view out leaves it to the caller.
        group_.InsertAt(group_.subviews_.size(), Subview(&view_, SubviewHold{.owned = false}));
    }

    ~ModalSession() {
        group_.Remove(view_);
        // Holds only compares pointers, so a saved view destroyed during the run is noticed
        // without being touched; a null one also ends in ResetCurrent.
        if (group_.Holds(savedCurrent_)) {
            group_.SetCurrent(savedCurrent_, SelectMode::Leave);
        } else {
            group_.ResetCurrent();
        }
        view_.SetState(ViewState::Modal, false);
        view_.SetOption(ViewOption::Selectable, wasSelectable_);
        if (root_ != nullptr) {
            root_->modalTop_ = savedTop_;
        }
    }

    ModalSession(const ModalSession&) = delete;
    ModalSession& operator=(const ModalSession&) = delete;

  private:
    Group& group_;
    View& view_;
    // Must stay declared before savedTop_, whose initializer reads it.
    Group* root_;
    View* savedCurrent_;
    View* savedTop_;
    bool wasSelectable_;
};

std::uint16_t Group::ExecView(View& view) {
    if (view.Owner() != nullptr) {
        return kCmdCancel;
    }
    // The result is computed before the session's destructor takes the view out again.
    const ModalSession session(*this, view);
    return view.Execute();
}

std::uint16_t Group::RunModal() {
    struct Restore {
        Group& group;
        Group* root;
        View* savedTop;
        bool wasModal;
        ~Restore() {
            group.SetStateBits(ViewState::Modal, wasModal);
            if (root != nullptr) {
                root->modalTop_ = savedTop;
            }
        }
    };
    Group* root = Root()->AsGroup();
    const Restore restore{*this, root, root != nullptr ? root->modalTop_ : nullptr,
                          GetState(ViewState::Modal)};
    SetStateBits(ViewState::Modal, true);
    if (root != nullptr) {
        root->modalTop_ = this;
    }
    return Execute();
}

// Zero in endState_ means still running, so EndModal(0) does not end the loop. When Valid refuses
// a command, endState_ is reset and events are handled again.
std::uint16_t Group::Execute() {
    do {
        endState_ = 0;
        do {
            Event event;
            GetEvent(event);
            HandleEvent(event);
        } while (endState_ == 0);
    } while (!Valid(endState_));
    return endState_;
}

void Group::EndModal(std::uint16_t command) {
    if (GetState(ViewState::Modal)) {
        endState_ = command;
    } else {
        View::EndModal(command);
    }
}

// Stops at the first view that refuses; a group without views accepts every command.
bool Group::Valid(std::uint16_t command) {
    return std::all_of(subviews_.begin(), subviews_.end(),
                       [command](const Subview& view) { return view->Valid(command); });
}

}  // namespace tk
