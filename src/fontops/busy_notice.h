// The notice that stands on screen, with its shadow, while a file is read or written.
#pragma once

#include <string_view>

namespace tk {
class Program;
}

namespace korvelin {

class BusyBox;
class ShadowView;

// Stands centred in the program's desktop from construction to destruction. The file work it
// covers takes no input, so the notice is presented on screen at once.
class BusyNotice {
  public:
    BusyNotice(tk::Program& program, std::string_view text);
    ~BusyNotice();
    BusyNotice(const BusyNotice&) = delete;
    BusyNotice& operator=(const BusyNotice&) = delete;

  private:
    tk::Program& program_;
    BusyBox* box_ = nullptr;
    ShadowView* shadow_ = nullptr;
};

}  // namespace korvelin
