// The Shift test that every panel uses: a Shift key held stretches the block or paints.
#pragma once

namespace pc {
class Machine;
}

namespace korvelin {

// True while the left or the right Shift key is down, read from the BIOS shift flags now.
bool IsShiftDown(pc::Machine& machine);

}  // namespace korvelin
