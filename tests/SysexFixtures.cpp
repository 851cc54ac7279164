/*
 * Builds voices and SysEx messages for the tests. MakeVoice derives a voice from a number, and the
 * dump functions put it into an otherwise blank bank and run the real dump builder on that, so the
 * messages have true framing. The messages without a voice are mostly written out byte by byte,
 * and FixChecksum repairs a dump after a test has changed it.
 */
#include "SysexFixtures.h"

#include "bank/CAN1xEditDoc.h"
#include "breeding/options/SoundLayout.h"
#include "sysex/VoiceDump.h"

#include <memory>

namespace an1x::test {

using namespace sysex;

Voice MakeVoice(unsigned seed) {
    Voice voice;
    for (std::size_t k = 0; k < voice.sound.size(); ++k)
        voice.sound[k] = static_cast<Byte>((k * 5 + seed * 11) % kDataLimit);
    // These bytes are sent as pairs and may use all eight bits, so here the cast wraps at 256
    // instead of the data limit.
    for (std::size_t k = kFreeEgBegin; k < kScene1Begin; ++k)
        voice.sound[k] = static_cast<Byte>(k * 3 + seed);
    for (std::size_t k = 0; k < voice.supplement.size(); ++k)
        voice.supplement[k] = static_cast<Byte>((k + seed * 7) % kDataLimit);
    voice.sound[0] = static_cast<Byte>('A' + seed % 26);
    return voice;
}

namespace {

std::unique_ptr<CAN1xEditDoc> BankHolding(const Voice& voice, int slot) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    bank->Sound(slot) = voice.sound;
    bank->Supplement(slot) = voice.supplement;
    return bank;
}

// The messages of a dump that the fixture's voices must make.
Bytes Only(const std::optional<Dump>& dump, const std::string& reason) {
    // The voices are made to be sendable, so a refusal means a broken fixture and stops the test
    // with the dump's reason.
    if (!dump)
        throw std::logic_error(reason);
    return Concatenate(dump->messages);
}

} // namespace

Bytes UserVoiceMessage(const Voice& voice, int slot, int device) {
    std::string reason;
    const std::optional<Dump> dump = UserVoiceDump(*BankHolding(voice, slot), slot, device, reason);
    return Only(dump, reason);
}

Bytes EditBufferMessages(const Voice& voice, int device) {
    std::string reason;
    // Slot 0 is just where the voice is kept; edit-buffer addresses name no slot.
    const std::optional<Dump> dump = EditBufferDump(*BankHolding(voice, 0), 0, device, reason);
    return Only(dump, reason);
}

Bytes SystemBlockMessage() {
    // 32 data bytes put the checksum at offset 9 + 32 = 41, which tests rely on.
    const Bytes data(32, 0x05);
    return BulkMessage(1, {0x00, 0x00, 0x00}, data);
}

Bytes ParameterChangeMessage() {
    return {0xF0, 0x43, 0x10, 0x5C, 0x10, 0x00, 0x20, 0x40, 0xF7};
}

Bytes UniversalMessage() {
    return {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
}

Bytes OtherMakerMessage() {
    return {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

void FixChecksum(Bytes& file, std::size_t start) {
    // Searches for the F7 that ends this message, so one must follow `start`. The sum runs from
    // the count bytes up to the checksum; the count itself is not adjusted.
    std::size_t end = start + 1;
    while (file[end] != kEnd)
        ++end;
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(start + kCountOffset);
    file[end - 1] = Checksum({first, file.begin() + static_cast<std::ptrdiff_t>(end - 1)});
}

} // namespace an1x::test
