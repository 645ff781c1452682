/*
 * Keeps an optional background view the size of the desktop. The constructor inserts it before any
 * other view, so later ones lie in front, and ChangeBounds resizes it.
 */
#include "platform/toolkit/desktop.h"

#include "platform/toolkit/background.h"

namespace tk {

Desktop::Desktop(Rect bounds, const BackgroundFactory& initBackground) : Group(bounds) {
    SetOption(ViewOption::Selectable, true);
    if (initBackground) {
        if (std::unique_ptr<View> background = initBackground(GetExtent())) {
            // Insert takes ownership, so background_ only refers to the view; it stays null
            // without one.
            background_ = &Insert(std::move(background));
        }
    }
}

void Desktop::ChangeBounds(Rect bounds) {
    Lock();
    Locate(bounds);
    if (background_ != nullptr) {
        background_->Locate(GetExtent());
    }
    Unlock();
}

std::unique_ptr<View> Desktop::InitBackground(Rect extent) {
    return std::make_unique<Background>(extent);
}

}  // namespace tk
