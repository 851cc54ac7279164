// Writes the bank that the keyboard flow of keyboard_flow.sh saves, bred by
// the session from the same actions: load BANK1 and BANK2, generate, use
// the offspring as first bank, generate, undo, generate again, save to OUT.

#include "breeding/session/BreedingSession.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using an1x::BankList;
    if (argc != 4) {
        std::cerr << "usage: keyboard_flow_reference BANK1 BANK2 OUT\n";
        return 2;
    }
    an1x::BreedingSession session;
    std::string reason = "a step could not be taken";
    const bool saved = session.LoadBank(BankList::First, argv[1], reason) &&
                       session.LoadBank(BankList::Second, argv[2], reason) &&
                       session.Generate(true) && session.UseOffspringAs(BankList::First) &&
                       session.Generate(true) && session.Undo() && session.Generate(true) &&
                       session.SaveBank(BankList::Offspring, argv[3], reason);
    if (!saved)
        std::cerr << "keyboard_flow_reference: " << reason << '\n';
    return saved ? 0 : 1;
}
