// The VGA adapter: its hardware units side by side, one owner for each.
#pragma once

#include <cstdint>

#include "platform/pc/attribute_controller.h"
#include "platform/pc/character_generator.h"
#include "platform/pc/crtc.h"
#include "platform/pc/dac.h"
#include "platform/pc/sequencer.h"
#include "platform/pc/text_memory.h"
#include "platform/pc/text_modes.h"

namespace pc {

struct VgaAdapter {
    CharacterGenerator generator;
    TextMemory text;
    AttributeController attributes;
    Dac dac;
    Sequencer sequencer;
    Crtc crtc;
    std::uint8_t mode = kColourTextMode;  // the BIOS video mode last set
};

}  // namespace pc
