/*
 * Ties a message box and its shadow to the lifetime of one object: the constructor inserts both
 * into the desktop and presents the screen, and the destructor takes them off again. The desktop
 * owns the two views; the object keeps plain pointers to destroy them by, and needs the program to
 * outlive it.
 */
#include "fontops/busy_notice.h"

#include <memory>
#include <utility>

#include "dialogs/shadow_view.h"
#include "fontops/busy_box.h"
#include "platform/toolkit/program.h"

namespace korvelin {

BusyNotice::BusyNotice(tk::Program& program, std::string_view text) : program_(program) {
    tk::Desktop& desktop = *program.GetDesktop();
    const int width = static_cast<int>(text.size()) + BusyBox::kMargin;
    // For 20 characters on a desktop 80 columns wide, width is 24 and left is 28.
    const int left = (desktop.Width() - width) / 2;
    const int top = (desktop.Height() - BusyBox::kHeight) / 2;
    const tk::Rect bounds(left, top, left + width, top + BusyBox::kHeight);
    auto box = std::make_unique<BusyBox>(bounds, text);
    // The shadow takes the screen as it is now, before the box stands on it.
    auto shadow = std::make_unique<ShadowView>(
        bounds.Moved(tk::kShadowOffset.x, tk::kShadowOffset.y), program);

    tk::View* focused = desktop.Current();
    desktop.Lock();
    shadow_ = focused != nullptr ? &desktop.InsertBefore(std::move(shadow), *focused)
                                 : &desktop.Insert(std::move(shadow));
    box_ = &desktop.Insert(std::move(box));
    desktop.Unlock();
    program.Present();
}

BusyNotice::~BusyNotice() {
    tk::Desktop& desktop = *program_.GetDesktop();
    desktop.Lock();
    desktop.Destroy(*std::exchange(shadow_, nullptr));
    desktop.Destroy(*std::exchange(box_, nullptr));
    desktop.Unlock();
}

}  // namespace korvelin
