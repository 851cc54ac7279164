#pragma once

#include "bank/CAN1xEditDoc.h"
#include "sysex/VoiceDump.h"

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

} // namespace an1x::test
