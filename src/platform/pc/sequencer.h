// Sequencer state that text modes use: the character map select.
#pragma once

#include <cstdint>

namespace pc {

// The character map select register picks the bank for attribute bit 3 clear (map A) and the
// bank for bit 3 set (map B). With both equal, one font is shown whatever the attribute.
class Sequencer {
  public:
    int BankForBit3Clear() const { return bankA_; }
    int BankForBit3Set() const { return bankB_; }
    void SelectBanks(int bit3Clear, int bit3Set);

  private:
    int bankA_ = 0;
    int bankB_ = 0;
};

}  // namespace pc
