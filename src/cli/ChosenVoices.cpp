/*
 * Picks the slots of a bank to take, either one asked for or all that hold a sound, and words the
 * choice and what was left out for messages.
 */
#include "cli/ChosenVoices.h"

#include "sysex/SentVoices.h"

namespace an1x::cli {

ChosenVoices ChooseVoices(const CAN1xEditDoc& bank, const std::optional<int>& position) {
    ChosenVoices chosen;
    if (position) {
        // Positions count from 1 and slots from 0, so position 5 is slot 4.
        const int slot = *position - 1;
        if (HoldsSound(bank, slot))
            chosen.slots = {slot};
        else
            chosen.problem = "position " + std::to_string(*position) + " holds no sound";
        return chosen;
    }
    chosen.slots = sysex::FilledSlots(bank);
    chosen.leftOut = sysex::OtherSlots(chosen.slots);
    // As in the branch above, `problem` is set exactly when `slots` is empty.
    if (chosen.slots.empty())
        chosen.problem = "no position holds a sound";
    return chosen;
}

std::string VoicesAndDestination(const ChosenVoices& chosen) {
    const bool one = chosen.slots.size() == 1;
    return std::to_string(chosen.slots.size()) +
           (one ? " voice to user voice " : " voices to user voices ") +
           sysex::PositionsText(chosen.slots);
}

// `outcome` ends the sentence, so it must read well after both "is" and "are".
std::string LeftOutText(const ChosenVoices& chosen, const std::string& outcome) {
    if (chosen.leftOut.empty())
        return {};
    const bool one = chosen.leftOut.size() == 1;
    return (one ? "position " : "positions ") + sysex::PositionsText(chosen.leftOut) +
           (one ? " holds no sound and is " : " hold no sound and are ") + outcome;
}

} // namespace an1x::cli
