// The web page's front-end: the emulated screen on a canvas, keys from the page.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/launch/program_entry.h"
#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/screen/blink_timer.h"
#include "platform/screen/key_event.h"
#include "platform/screen/keyboard_feed.h"
#include "platform/screen/screen_frame.h"

namespace webfe {

// Runs `entry` with drive C: in `directory` (the page's own files) and argv[1..] as its
// parameters; returns the program's exit code and tells the page that the program ended.
int RunInPage(int argc, char** argv, const char* directory, const platform::ProgramEntry& entry);

// The program's waits for input suspend it until the page has a key for it or what blinks on the
// screen changes, so that the page never blocks and an idle page wakes only for a blink.
class WebFrontEnd final : public pc::FrontEnd {
  public:
    WebFrontEnd();

    void Idle(pc::Machine& machine) override;
    void Present(pc::Machine& machine) override;
    void Poll(pc::Machine& machine) override;
    bool AdapterOutlivesProgram() const override { return false; }
    void DocumentChanged(std::string_view dosFileName, bool unsaved) override;

    // Where the program's DOS names lead in the page's files.
    void AttachDos(const dos::Dos* dos) { dos_ = dos; }

  private:
    double Elapsed() const;
    void Draw(const pc::VgaAdapter& vga);
    // The next key event for the keyboard feed: waited for, when asked, until what blinks changes.
    bool NextKeyEvent(screen::KeyEvent& event, bool wait);
    void TakePageKeys();
    // Hands the page's pointer events to the machine's mouse, as cells of the screen.
    static void FeedPointer(pc::Machine& machine);

    const dos::Dos* dos_ = nullptr;
    double startedAt_ = 0;
    screen::KeyboardFeed keyboard_;
    screen::ScreenFrame frame_;
    screen::BlinkTimer blinkTimer_;
    std::vector<std::uint8_t> rgba_;
    std::deque<screen::KeyEvent> keys_;
};

}  // namespace webfe
