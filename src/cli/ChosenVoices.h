#pragma once

#include "bank/CAN1xEditDoc.h"

#include <optional>
#include <string>
#include <vector>

namespace an1x::cli {

// The voices of a bank that `syx` and `send` take: the one at --slot, or
// every position that holds a sound. Empty positions are never taken, so a
// bank with few sounds never blanks the synth's other voices.
struct ChosenVoices {
    std::vector<int> slots;
    // The positions left out because they hold no sound; none for --slot.
    std::vector<int> leftOut;
    // Why nothing can be taken, e.g. "position 5 holds no sound".
    std::string problem;
};

// `position` is --slot's list position (1 to 128), when given.
ChosenVoices ChooseVoices(const CAN1xEditDoc& bank, const std::optional<int>& position);

// "3 voices to user voices 1 to 3", "1 voice to user voice 5".
std::string VoicesAndDestination(const ChosenVoices& chosen);
// With `outcome` "left out": "positions 4 to 128 hold no sound and are left
// out", "position 2 holds no sound and is left out"; empty when nothing was
// left out.
std::string LeftOutText(const ChosenVoices& chosen, const std::string& outcome);

} // namespace an1x::cli
