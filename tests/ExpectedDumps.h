#pragma once

#include "BankFixtures.h"
#include "bank/CAN1xEditDoc.h"
#include "sysex/VoiceDump.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The dumps a test compares with what went out or was written, of banks the
// test made sendable. A dump that is refused means the test's own bank is
// wrong: it throws, naming why, and so fails the test.
namespace an1x::test {

inline std::vector<sysex::Message> MessagesOf(std::optional<sysex::Dump> dump,
                                              const std::string& reason) {
    if (!dump)
        throw std::logic_error("the test's bank cannot be sent: " + reason);
    return std::move(dump->messages);
}

inline std::vector<sysex::Message> UserVoiceMessages(const CAN1xEditDoc& bank, int slot,
                                                     int device) {
    std::string reason;
    std::optional<sysex::Dump> dump = sysex::UserVoiceDump(bank, slot, device, reason);
    return MessagesOf(std::move(dump), reason);
}

inline std::vector<sysex::Message> EditBufferMessagesOf(const CAN1xEditDoc& bank, int slot,
                                                        int device) {
    std::string reason;
    std::optional<sysex::Dump> dump = sysex::EditBufferDump(bank, slot, device, reason);
    return MessagesOf(std::move(dump), reason);
}

inline std::vector<sysex::Message> BankMessages(const CAN1xEditDoc& bank, int device) {
    std::string reason;
    std::optional<sysex::Dump> dump = sysex::BankDump(bank, device, reason);
    return MessagesOf(std::move(dump), reason);
}

// Files of `bank`'s sounds in `folder` with positions that hold no sound:
// one.syx, user voice 1 alone; some.an1, sounds 1 to 3 and 7 only; none.an1,
// not one sound.
inline void WriteFilesWithEmptyPositions(const CAN1xEditDoc& bank,
                                         const std::filesystem::path& folder) {
    WriteBytes(folder / "one.syx", sysex::Concatenate(UserVoiceMessages(bank, 0, 1)));
    auto some = std::make_unique<CAN1xEditDoc>(bank);
    for (int slot = 3; slot < 128; ++slot)
        if (slot != 6)
            some->Sound(slot).fill(0);
    std::string reason;
    if (some->Save(folder / "some.an1", reason) != 1 ||
        std::make_unique<CAN1xEditDoc>()->Save(folder / "none.an1", reason) != 1)
        throw std::logic_error("the test's banks cannot be saved: " + reason);
}

} // namespace an1x::test
