// Prints the keepers in a keepers file as the keepers window lists them, one
// a line, for keepers_kill.sh. Exits 1 with the reason when the file cannot
// be read, and prints nothing when there is no file.

#include "bank/ListEntry.h"
#include "breeding/keepers/KeepersFile.h"

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: keepers_file_entries KEEPERS_FILE\n";
        return 2;
    }
    std::string reason;
    const std::optional<an1x::KeepersRead> read = an1x::ReadKeepersFile(argv[1], reason);
    if (!read) {
        std::cerr << "keepers_file_entries: " << argv[1] << ": " << reason << '\n';
        return 1;
    }
    if (read->keepers.Empty())
        return 0;
    const an1x::CAN1xEditDoc bank = read->keepers.ToBank();
    for (std::size_t i = 0; i < read->keepers.Size(); ++i)
        std::cout << an1x::ListEntryText(bank, static_cast<int>(i)) << '\n';
    return 0;
}
