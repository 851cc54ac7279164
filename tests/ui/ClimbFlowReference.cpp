// Writes the bank that climb_flow.sh saves, bred by the session from the
// same actions: load BANK, mutate its third sound, pick children 1, 3 and 4
// as A, B and C, climb, pick children 1 and 2 as A and B, climb, undo,
// save to OUT.

#include "breeding/session/BreedingSession.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using an1x::BankList;
    if (argc != 3) {
        std::cerr << "usage: climb_flow_reference BANK OUT\n";
        return 2;
    }
    an1x::BreedingSession session;
    std::string reason = "a step could not be taken";
    bool done = session.LoadBank(BankList::First, argv[1], reason);
    session.Select(BankList::First, 2);
    done = done && session.Mutate(true) && session.MarkPick(0, 0) && session.MarkPick(2, 1) &&
           session.MarkPick(3, 2) && session.Climb() && session.MarkPick(0, 0) &&
           session.MarkPick(1, 1) && session.Climb() && session.Undo() &&
           session.SaveBank(BankList::Offspring, argv[2], reason);
    if (!done)
        std::cerr << "climb_flow_reference: " << reason << '\n';
    return done ? 0 : 1;
}
