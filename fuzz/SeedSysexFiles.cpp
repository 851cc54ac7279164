/*
 * Makes SysEx files out of one pseudo-random bank, some intact and some with a single fault.
 * SendableBank fills the slots, UserVoice and EditBufferParts turn a slot into messages, and
 * MakeSeedSysexFiles joins, reorders, cuts or alters these. The generator starts from a fixed
 * number, so the bank is the same on each run.
 */
#include "SeedSysexFiles.h"

#include "bank/CAN1xEditDoc.h"
#include "breeding/options/SoundLayout.h"
#include "sysex/VoiceDump.h"

#include <memory>
#include <random>

namespace an1x::fuzz {
namespace {

using namespace sysex;
using Bytes = std::vector<std::uint8_t>;

// A bank whose sounds fit the synth's messages: seven-bit bytes where a dump
// copies them, any byte in the blocks it spreads to pairs.
std::unique_ptr<CAN1xEditDoc> SendableBank() {
    auto bank = std::make_unique<CAN1xEditDoc>();
    std::mt19937 pick(7);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        SoundRecord& sound = bank->Sound(slot);
        for (std::size_t k = 0; k < sound.size(); ++k) {
            // A draw of 0xC5 stays whole inside the paired range and becomes 0x45 outside it,
            // since a SysEx data byte must be below 0x80. kPairedEnd itself lies outside.
            const bool paired = k >= kPairedBegin && k < kPairedEnd;
            sound[k] = static_cast<std::uint8_t>(pick() & (paired ? 0xFF : 0x7F));
        }
        for (std::uint8_t& byte : bank->Supplement(slot))
            byte = static_cast<std::uint8_t>(pick() & 0x7F);
    }
    return bank;
}

void Append(Bytes& file, const Bytes& more) {
    file.insert(file.end(), more.begin(), more.end());
}

// The seed banks' voices are all sendable.
Bytes UserVoice(const CAN1xEditDoc& bank, int slot, int device) {
    std::string reason;
    // value() throws if the dump is refused, so no seed is made from a missing voice.
    return UserVoiceDump(bank, slot, device, reason).value().messages.front();
}

std::vector<Message> EditBufferParts(const CAN1xEditDoc& bank, int slot) {
    std::string reason;
    return EditBufferDump(bank, slot, kDefaultDevice, reason).value().messages;
}

// Messages the reader skips: an identity request, an AN1x parameter change
// and another model's bulk dump.
const Bytes kIdentityRequest{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
const Bytes kParameterChange{0xF0, 0x43, 0x10, 0x5C, 0x00, 0x00, 0x02, 0x40, 0xF7};
const Bytes kOtherModelDump{0xF0, 0x43, 0x00, 0x7F, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 0x7B, 0xF7};

} // namespace

std::vector<Seed> MakeSeedSysexFiles() {
    const auto bank = SendableBank();
    std::vector<Seed> seeds;

    Bytes voices;
    for (const int slot : {0, 1, 127})
        Append(voices, UserVoice(*bank, slot, kDefaultDevice));
    seeds.push_back({"user-voices", voices});
    seeds.push_back({"device-16", UserVoice(*bank, 64, kLastDevice)});
    seeds.push_back({"edit-buffer", Concatenate(EditBufferParts(*bank, 3))});

    Bytes mixed{0x00, 0xFE};
    // A parameter change after each part keeps the parts of the set from standing next to each
    // other.
    for (const Message& part : EditBufferParts(*bank, 9)) {
        Append(mixed, part);
        Append(mixed, kParameterChange);
    }
    Append(mixed, kIdentityRequest);
    Append(mixed, UserVoice(*bank, 0, 2));
    Append(mixed, kOtherModelDump);
    seeds.push_back({"among-other-messages", mixed});

    Bytes badChecksum = UserVoice(*bank, 5, kDefaultDevice);
    // The checksum stands just before the closing 0xF7. Flipping its lowest bit, as from 0x40 to
    // 0x41, keeps it a seven-bit byte, so only the sum is wrong.
    badChecksum[badChecksum.size() - 2] ^= 0x01;
    seeds.push_back({"bad-checksum", badChecksum});

    const Bytes whole = UserVoice(*bank, 6, kDefaultDevice);
    // The message must be longer than 1000 bytes; the cut then loses its checksum and end byte.
    seeds.push_back({"cut-off", Bytes(whole.begin(), whole.begin() + 1000)});
    Bytes stray = whole;
    // The high bit marks a status byte, which may not stand among the data of a message.
    stray[500] = 0x90;
    seeds.push_back({"stray-status-byte", stray});

    std::vector<Message> parts = EditBufferParts(*bank, 7);
    std::vector<Message> swapped = parts;
    // Needs at least three parts. The swap works on a copy, so the next seed still starts from the
    // right order.
    std::swap(swapped[1], swapped[2]);
    seeds.push_back({"edit-buffer-out-of-order", Concatenate(swapped)});
    parts.pop_back();
    seeds.push_back({"edit-buffer-incomplete", Concatenate(parts)});

    Bytes pairTooLarge = VoiceData(*bank, 8);
    // The first byte of a pair counts 128s: 2 x 128 = 256 is already more than a byte holds,
    // whatever follows. The fault goes in before BulkMessage wraps the data, unlike the changes
    // above, which are made to finished messages.
    pairTooLarge[kPairedBegin] = 0x02;
    seeds.push_back(
        {"free-eg-pair-above-255", BulkMessage(kDefaultDevice, UserVoiceAddress(8), pairTooLarge)});

    seeds.push_back({"no-voice", Concatenate({kIdentityRequest, kParameterChange})});
    return seeds;
}

} // namespace an1x::fuzz
