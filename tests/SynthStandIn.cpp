/*
 * Holds one ready-made user-voice message per voice and answers from that store, so tests can run
 * a dump conversation without a synth. The constructor fills the store from a bank, Receive either
 * replaces an entry with an incoming dump or finds the entry a request asks for, and Dump joins
 * them all. ParseFault and SendableBank prepare an option and a bank for it.
 */
#include "SynthStandIn.h"

#include "SysexFixtures.h"
#include "sysex/DumpRequest.h"
#include "sysex/VoiceDump.h"
#include "sysex/VoiceMessage.h"

#include <stdexcept>
#include <string>

namespace an1x::test {

SynthStandIn::SynthStandIn(const CAN1xEditDoc& bank, int device) : device_(device) {
    std::string reason;
    const std::optional<sysex::Dump> dump = sysex::BankDump(bank, device, reason);
    if (!dump)
        throw std::invalid_argument(reason);
    answers_ = dump->messages;
}

std::vector<Bytes> SynthStandIn::Receive(std::span<const Byte> message) {
    if (message.size() == sysex::kUserVoiceMessageSize &&
        message[sysex::kDeviceOffset] == sysex::kBulkDump + device_ - 1) {
        // The voice number comes from the message's own address, so decoding against it tests the
        // rest, such as the checksum. A dump that does not decode leaves the old voice in place.
        const int voice = message[sysex::kAddressOffset + 1];
        if (sysex::Fault fault; sysex::DecodeUserVoice(message, voice, fault))
            answers_[static_cast<std::size_t>(voice)].assign(message.begin(), message.end());
        return {};
    }
    // The request is not parsed but compared with the one that would ask for each voice; a request
    // for another device matches none of them.
    for (int voice = 0; voice < static_cast<int>(answers_.size()); ++voice) {
        if (!std::ranges::equal(message, sysex::UserVoiceRequest(voice, device_)))
            continue;
        std::vector<Bytes> sent = noise_;
        const auto fault = faults_.find(voice);
        // A copy, so a fault spoils only what is sent and the stored voice stays whole.
        Bytes answer = answers_[static_cast<std::size_t>(voice)];
        if (fault == faults_.end()) {
            sent.push_back(answer);
            return sent;
        }
        switch (fault->second) {
        case Fault::BadChecksum:
            answer[answer.size() - 2] ^= 0x01;
            break;
        case Fault::WrongVoice:
            answer = answers_[static_cast<std::size_t>((voice + 1) % answers_.size())];
            break;
        case Fault::Short:
            // Rebuilt with one data byte fewer, so count and checksum agree with the data and only
            // the length is off.
            answer = sysex::BulkMessage(
                device_, sysex::UserVoiceAddress(static_cast<Byte>(voice)),
                Bytes(answer.begin() + sysex::kDataOffset, answer.end() - sysex::kTrailerSize - 1));
            break;
        case Fault::Silent:
            return {};
        }
        sent.push_back(answer);
        return sent;
    }
    return {};
}

Bytes SynthStandIn::Dump() const {
    return sysex::Concatenate(answers_);
}

bool ParseFault(const std::string& text, int& voice, SynthStandIn::Fault& fault) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string kind = text.substr(colon + 1);
    const std::map<std::string, SynthStandIn::Fault> kinds{
        {"checksum", SynthStandIn::Fault::BadChecksum},
        {"voice", SynthStandIn::Fault::WrongVoice},
        {"short", SynthStandIn::Fault::Short},
        {"silent", SynthStandIn::Fault::Silent},
    };
    const auto found = kinds.find(kind);
    try {
        // "5:checksum" gives voice 4; text that does not start with a number makes stoi throw.
        voice = std::stoi(text.substr(0, colon)) - 1;
    } catch (const std::exception&) {
        return false;
    }
    if (found == kinds.end() || voice < 0 || voice >= 128)
        return false;
    fault = found->second;
    return true;
}

std::unique_ptr<CAN1xEditDoc> SendableBank(unsigned seed) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    // Saved as a whole bank, as after any Load.
    bank->Contents().soundCount = bankfile::kSlotCount;
    bank->Contents().extensionFlag = bankfile::kExtensionsPresent;
    for (int slot = 0; slot < 128; ++slot) {
        // 131 is more than the 128 slots, so banks of neighbouring seeds share no voice seed.
        const sysex::Voice voice = MakeVoice(seed * 131 + static_cast<unsigned>(slot));
        bank->Sound(slot) = voice.sound;
        bank->Supplement(slot) = voice.supplement;
        std::string name = "Sound " + std::to_string(slot + 1);
        name.resize(10, ' ');
        std::copy(name.begin(), name.end(), bank->Sound(slot).begin());
    }
    return bank;
}

} // namespace an1x::test
