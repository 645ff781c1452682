#include "help/open_help.h"

#include <cstdint>
#include <memory>

#include "app/commands.h"
#include "dialogs/run_dialog.h"
#include "help/help_catalog.h"
#include "help/help_dialog.h"
#include "help/help_object_types.h"
#include "help/help_viewer.h"

namespace korvelin {

namespace {

// Set for as long as the help window is open, its topic list included, so that no dialog under
// it can open a second one.
bool helpOpen = false;

class HelpOpenScope {
  public:
    HelpOpenScope() { helpOpen = true; }
    ~HelpOpenScope() { helpOpen = false; }
    HelpOpenScope(const HelpOpenScope&) = delete;
    HelpOpenScope& operator=(const HelpOpenScope&) = delete;
};

constexpr tk::Rect kHelpWindow = tk::Rect(0, 0, 65, 20).Moved(7, 2);
constexpr tk::Rect kViewer = {1, 2, 64, 19};

}  // namespace

void OpenHelp(tk::View& caller) {
    if (helpOpen) {
        return;
    }
    const HelpOpenScope open;
    const tk::View* top = caller.TopView();
    const std::uint16_t context = top != nullptr ? top->GetHelpCtx() : caller.GetHelpCtx();

    auto window = std::make_unique<HelpDialog>(kHelpWindow, std::string());
    window->SetHelpCtx(HcHelpWindow);
    std::unique_ptr<HelpCatalog> catalog =
        HelpCatalog::Open(std::make_unique<HelpReader>(), ProgramObjectTypes());
    // Without its index the window opens empty and untitled, and Esc closes it.
    if (catalog == nullptr) {
        RunDialogInPlace(std::move(window), nullptr);
        return;
    }
    window->Insert(std::make_unique<HelpViewer>(kViewer, std::move(catalog)));
    tk::DataRecord record(context);
    RunDialogInPlace(std::move(window), &record);
}

}  // namespace korvelin
