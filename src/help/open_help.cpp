#include "help/open_help.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "dialogs/run_dialog.h"
#include "help/help_catalog.h"
#include "help/help_dialog.h"
#include "help/help_object_types.h"
#include "help/help_viewer.h"
#include "platform/toolkit/program.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

// Marks the help window open for as long as it stands, so that no dialog under it can open a
// second one.
class HelpOpenScope {
  public:
    explicit HelpOpenScope(bool& open) : open_(open) { open_ = true; }
    ~HelpOpenScope() { open_ = false; }
    HelpOpenScope(const HelpOpenScope&) = delete;
    HelpOpenScope& operator=(const HelpOpenScope&) = delete;

  private:
    bool& open_;
};

constexpr tk::Rect kHelpWindow = tk::Rect(0, 0, 65, 20).Moved(7, 2);
constexpr tk::Rect kViewer = {1, 2, 64, 19};

}  // namespace

void HelpRequests::OpenHelp(tk::Program& program) {
    if (open_) {
        return;
    }
    const HelpOpenScope scope(open_);
    const tk::View* top = program.TopView();
    const std::uint16_t context = top != nullptr ? top->GetHelpCtx() : program.GetHelpCtx();

    auto window = std::make_unique<HelpDialog>(kHelpWindow, std::string());
    window->SetHelpCtx(HcHelpWindow);
    std::unique_ptr<HelpCatalog> catalog =
        HelpCatalog::Open(std::make_unique<HelpReader>(), ProgramObjectTypes());
    // Without its index the window opens empty and untitled, and Esc closes it.
    if (catalog == nullptr) {
        RunDialogInPlace(program, std::move(window), nullptr);
        return;
    }
    window->Insert(std::make_unique<HelpViewer>(kViewer, program, std::move(catalog)));
    tk::DataRecord record(context);
    RunDialogInPlace(program, std::move(window), &record);
}

}  // namespace korvelin
