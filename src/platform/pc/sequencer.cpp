#include "platform/pc/sequencer.h"

namespace pc {

// The register holds three bits per map: eight font blocks of plane 2.
void Sequencer::SelectBanks(int bit3Clear, int bit3Set) {
    bankA_ = bit3Clear & 7;
    bankB_ = bit3Set & 7;
}

}  // namespace pc
