// The help request: F1 anywhere opens the help window on the topic of the current context.
#pragma once

namespace tk {
class Program;
}

namespace korvelin {

// The application's one help window, which never opens over itself.
class HelpRequests {
  public:
    // Opens the help window for the help context of the modal view running now (a dialog, a
    // message box, or the application with its focused panel), or for the program's own when
    // nothing runs, and returns when the window is closed. A request while the help window is
    // open, its topic list included, does nothing.
    void OpenHelp(tk::Program& program);

  private:
    bool open_ = false;
};

}  // namespace korvelin
