/*
 * Reads a SysEx file into bank slots and copies those slots into a bank's records. Reader cuts the
 * file into messages and sends each, by its address, to a slot, to the edit-buffer set under way
 * or to a counter. After the last message it checks that no set is left open, and only then places
 * the voices of the sets. The first Fault stops the read, its offset shifted from the message to
 * the file before it becomes text. PutVoices comes after a successful read, since a failed one
 * empties the slots.
 */
#include "sysex/SysexBank.h"

#include "bank/NewBank.h"
#include "sysex/HexText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace an1x::sysex {
namespace {

using Bytes = std::span<const std::uint8_t>;
using bankfile::kSlotCount;

// Every Free EG pair lies in the first part, so a pair's fault is found
// from where that part starts.
static_assert(kEditBufferParts.front().dataEnd >= kPairedDataEnd);

// Any message of the synth's maker and model, whatever its type.
bool IsAn1xMessage(Bytes message) {
    return message.size() > kModelOffset && message[kManufacturerOffset] == kManufacturer &&
           message[kModelOffset] == kModel;
}

// Turns an offset within a message into one within the file: a fault at byte 5 of a message that
// starts at 2000 is reported at 2005.
Fault Shifted(Fault fault, std::size_t base) {
    fault.offset += base;
    return fault;
}

std::optional<std::size_t> EditBufferPartIndex(Bytes address) {
    for (std::size_t part = 0; part < kEditBufferParts.size(); ++part)
        if (std::equal(address.begin(), address.end(), kEditBufferParts[part].address.begin()))
            return part;
    return std::nullopt;
}

// The parts of the edit-buffer set being read.
struct EditBufferSet {
    std::size_t start = 0; // where its first part begins in the file
    // Index of the part that must come next; 0 means that no set is open.
    std::size_t nextPart = 0;
    std::array<std::uint8_t, kVoiceDataSize> data{};
};

class Reader {
public:
    // Every slot is reset before reading, because a reused bank still holds the voices and counts
    // of the file read before.
    Reader(Bytes file, SysexBank& bank) : file_(file), bank_(bank) {
        bank_.slots.assign(kSlotCount, SysexSlot{});
        bank_.counts = {};
    }

    bool Read(std::string& reason) && {
        // The order matters: an unfinished set has to be reported before voices are placed, or a
        // file holding nothing but a cut-off set would be said to have no voice.
        std::optional<Fault> fault = ReadMessages();
        if (!fault)
            fault = CheckEditBufferSetEnded();
        if (!fault)
            fault = PlaceEditBufferVoices();
        if (!fault)
            return true;
        // Slots may already be filled when a later message is refused; clearing them keeps the
        // read all or nothing. The counts stay as far as they got.
        bank_.slots.clear();
        reason = FaultText(*fault);
        return false;
    }

private:
    std::optional<Fault> ReadMessages() {
        std::size_t at = 0;
        while (at < file_.size()) {
            if (file_[at] != kStart) {
                ++bank_.counts.bytesOutside;
                ++at;
                continue;
            }
            // The first byte after F0 that is not a data byte must be F7. Any other status byte,
            // even one that starts a new message, is a fault at its own position, while a message
            // the file cuts off is reported at its F0.
            const auto status =
                std::find_if(file_.begin() + static_cast<std::ptrdiff_t>(at) + 1, file_.end(),
                             [](std::uint8_t byte) { return byte >= kDataLimit; });
            const auto end = static_cast<std::size_t>(status - file_.begin());
            if (status == file_.end())
                return Fault{at, "the file ends before this message's F7"};
            if (*status != kEnd)
                return Fault{end, StrayStatusByte(*status)};
            if (std::optional<Fault> fault = Take(at, file_.subspan(at, end + 1 - at)))
                return fault;
            at = end + 1;
        }
        return std::nullopt;
    }

    std::optional<Fault> Take(std::size_t start, Bytes message) {
        if (!IsAn1xBulkDump(message)) {
            ++(IsAn1xMessage(message) ? bank_.counts.an1xWithoutVoice : bank_.counts.otherMessages);
            return std::nullopt;
        }
        // The check comes before the address is looked at, so a damaged dump refuses the file even
        // when its address holds no voice.
        if (Fault fault; !CheckBulkDump(message, fault))
            return Shifted(std::move(fault), start);
        const Bytes address = message.subspan(kAddressOffset, Address{}.size());
        if (address[0] == kUserVoiceHigh && address[2] == kUserVoiceLow)
            return TakeUserVoice(start, message, address[1]);
        if (const std::optional<std::size_t> part = EditBufferPartIndex(address))
            return TakeEditBufferPart(start, message, *part);
        ++bank_.counts.an1xWithoutVoice;
        return std::nullopt;
    }

    std::optional<Fault> TakeUserVoice(std::size_t start, Bytes message, std::uint8_t voice) {
        Fault fault;
        std::optional<Voice> decoded = DecodeUserVoice(message, voice, fault);
        if (!decoded)
            return Shifted(std::move(fault), start);
        // The index rests on ReadMessages, which ends a message at the first byte of kDataLimit or
        // above, so `voice` is a data byte. A later message for the same slot overwrites this one,
        // yet both are counted.
        bank_.slots[voice] = {SlotSource::UserVoice, *decoded};
        ++bank_.counts.userVoices;
        return std::nullopt;
    }

    std::optional<Fault> TakeEditBufferPart(std::size_t start, Bytes message, std::size_t part) {
        const EditBufferPart& wanted = kEditBufferParts[set_.nextPart];
        // A first part that arrives while a set is open is refused as well; it does not start the
        // set afresh.
        if (part != set_.nextPart)
            return Fault{start, "edit-buffer part " + HexBytes(kEditBufferParts[part].address) +
                                    " where " + HexBytes(wanted.address) + " should come next"};
        const std::size_t size = message.size() - kFramingSize;
        if (size != wanted.dataEnd - wanted.dataBegin)
            return Fault{start + kCountOffset,
                         "edit-buffer part " + HexBytes(wanted.address) + " holds " +
                             std::to_string(size) + " data bytes, not " +
                             std::to_string(wanted.dataEnd - wanted.dataBegin)};
        if (part == 0)
            set_.start = start;
        const Bytes data = message.subspan(kDataOffset, size);
        // Each part goes to its own range of the voice data. The array is not cleared between
        // sets, because a complete set overwrites the ranges of all parts.
        std::copy(data.begin(), data.end(),
                  set_.data.begin() + static_cast<std::ptrdiff_t>(wanted.dataBegin));
        if (++set_.nextPart < kEditBufferParts.size())
            return std::nullopt;

        // Reset before decoding, so that the next part 0 opens a new set and
        // CheckEditBufferSetEnded sees none open.
        set_.nextPart = 0;
        Voice voice;
        // The data was joined from several messages, so one shift fits only offsets in the first
        // part; the static_assert on kPairedDataEnd keeps pair faults there.
        if (Fault fault; !DecodeVoiceData(set_.data, voice, fault))
            return Shifted(std::move(fault), set_.start + kDataOffset);
        // Held back until the whole file is read, because a user voice further on may still claim
        // a low slot.
        editBufferVoices_.emplace_back(set_.start, voice);
        ++bank_.counts.editBufferSets;
        return std::nullopt;
    }

    std::optional<Fault> CheckEditBufferSetEnded() const {
        if (set_.nextPart == 0)
            return std::nullopt;
        return Fault{set_.start, "the edit-buffer set that starts here has no part " +
                                     HexBytes(kEditBufferParts[set_.nextPart].address)};
    }

    // Edit-buffer voices take, in file order, the lowest slots that no
    // user voice has taken.
    std::optional<Fault> PlaceEditBufferVoices() {
        if (bank_.counts.userVoices == 0 && editBufferVoices_.empty())
            return Fault{file_.size(), "the file ends without an AN1x voice"};
        std::size_t slot = 0;
        for (auto& [start, voice] : editBufferVoices_) {
            // `slot` is not advanced after a voice is placed; the next round steps over it because
            // it is no longer Empty. With user voices in slots 0 and 2, two sets go to slots 1 and
            // 3.
            while (slot < kSlotCount && bank_.slots[slot].source != SlotSource::Empty)
                ++slot;
            if (slot == kSlotCount)
                return Fault{start, "no slot is left for this edit-buffer set; a bank holds " +
                                        std::to_string(kSlotCount) + " voices"};
            bank_.slots[slot] = {SlotSource::EditBuffer, voice};
        }
        return std::nullopt;
    }

    Bytes file_;
    SysexBank& bank_;
    EditBufferSet set_;
    std::vector<std::pair<std::size_t, Voice>> editBufferVoices_;
};

} // namespace

std::optional<SysexBank> ReadSysexBank(std::span<const std::uint8_t> file, std::string& reason) {
    SysexBank bank;
    if (!ReadSysexBank(file, bank, reason))
        return std::nullopt;
    return bank;
}

bool ReadSysexBank(std::span<const std::uint8_t> file, SysexBank& bank, std::string& reason) {
    return Reader(file, bank).Read(reason);
}

void PutVoices(const SysexBank& bank, BankContents& contents) {
    // Tested before any sound is written, while `contents` is still as the caller gave it.
    if (HasNoBankLayout(contents))
        SetNewBankLayout(contents);
    for (std::size_t slot = 0; slot < bank.slots.size(); ++slot) {
        const SysexSlot& filled = bank.slots[slot];
        if (filled.source == SlotSource::Empty)
            continue;
        contents.sounds.at(slot) = filled.voice.sound;
        contents.supplement.at(slot) = filled.voice.supplement;
        contents.extensionA.at(slot).fill(0);
    }
}

} // namespace an1x::sysex
