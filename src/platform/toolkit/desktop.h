// The desktop: the group under the status line in which windows and dialogs run.
#pragma once

#include <functional>
#include <memory>

#include "platform/toolkit/group.h"

namespace tk {

class Desktop : public Group {
  public:
    // Builds the background view for the desktop's extent; the desktop inserts it behind all.
    using BackgroundFactory = std::function<std::unique_ptr<View>(Rect extent)>;

    explicit Desktop(Rect bounds,
                     const BackgroundFactory& initBackground = &Desktop::InitBackground);

    // The toolkit's own background: the light shade pattern over the whole desktop.
    static std::unique_ptr<View> InitBackground(Rect extent);

    View* GetBackground() const { return background_; }

    // Moves and resizes the desktop (a screen of another size); the background keeps covering
    // the whole desktop, the other views stay where they are.
    void ChangeBounds(Rect bounds);

  private:
    View* background_ = nullptr;
};

}  // namespace tk
