// The dialog in which F6 slides a window over a file and takes what it shows as a font.
#pragma once

#include <memory>

#include "dialogs/app_dialog.h"

namespace dos {
class Dos;
}
namespace pc {
class Machine;
}

namespace korvelin {

// "Вытяжка фонта": the table of the candidate font on the left, the sliding window's numbers on
// the right (focused), and "Взять это" (the default) and "Откат" under them. Its data record is
// one ExtractRecord, the window's. The window reads its file through `dos` and shows the
// candidate in bank 0 of `machine`.
std::unique_ptr<AppDialog> MakeExtractionDialog(pc::Machine& machine, dos::Dos& dos);

}  // namespace korvelin
