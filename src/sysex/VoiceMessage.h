#pragma once

#include "bank/BankRecords.h"
#include "sysex/SysexFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace an1x::sysex {

// One sound as a dump carries it: a bank slot's sound and supplement records.
struct Voice {
    SoundRecord sound{};
    SupplementRecord supplement{};

    bool operator==(const Voice&) const = default;
};

// What is wrong with a message and at which byte, counted from its F0 (or
// from wherever the caller's span starts): the reason the checks below give
// (Reason.h), with where, so that a file reader can name the byte in the
// file.
struct Fault {
    std::size_t offset = 0;
    std::string what;
};

// "at byte N: WHAT", with `base` added to the offset; a file reader passes
// where the message starts, so that the text names the byte in the file.
std::string FaultText(const Fault& fault, std::size_t base = 0);

// "0x85 inside a message": the text for a byte that no SysEx message may
// hold between its F0 and F7.
std::string StrayStatusByte(std::uint8_t byte);

// Whether `message` (from its F0) is addressed as an AN1x bulk dump: maker,
// message type and model; the device number may be any.
bool IsAn1xBulkDump(std::span<const std::uint8_t> message);

// What every AN1x bulk dump must pass, whatever its address: F0 first, F7
// last, seven-bit bytes between, a byte count that matches the data and a
// checksum that holds. False with the first fault found.
[[nodiscard]] bool CheckBulkDump(std::span<const std::uint8_t> message, Fault& fault);

// The inverse of VoiceData: `voice` from the 1942 data bytes of a voice
// (all below 0x80). Fails on a Free EG pair above 255; the fault's offset
// counts from the first data byte.
[[nodiscard]] bool DecodeVoiceData(std::span<const std::uint8_t> data, Voice& voice, Fault& fault);

// Checks one whole user-voice message, as the synth answers a dump request
// for voice `expectedVoice` (0 to 127), and decodes it: a bulk dump that
// passes CheckBulkDump, addressed to that voice, with 1942 data bytes and
// no Free EG pair above 255. Any device number is taken. Nothing, with the
// first fault found, when the message is refused.
[[nodiscard]] std::optional<Voice> DecodeUserVoice(std::span<const std::uint8_t> message,
                                                   int expectedVoice, Fault& fault);

} // namespace an1x::sysex
