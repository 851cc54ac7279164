#pragma once

#include "BankFixtures.h"
#include "sysex/VoiceMessage.h"

#include <initializer_list>

namespace an1x::test {

// A voice that can be sent: every copied byte below 0x80, the Free EG bytes
// over the whole range (0x00, 0x7F, 0x80 and 0xFF among them). Different
// seeds give different voices; the name starts with `seed` as a letter.
sysex::Voice MakeVoice(unsigned seed);

// `voice` as our own dump builder sends it: one user-voice message for
// `slot`, or the four edit-buffer messages back to back.
Bytes UserVoiceMessage(const sysex::Voice& voice, int slot, int device = 1);
Bytes EditBufferMessages(const sysex::Voice& voice, int device = 1);

// Messages that a bank file may hold but that carry no voice: the synth's
// system block and a parameter change, and universal and other makers'
// messages.
Bytes SystemBlockMessage();
Bytes ParameterChangeMessage();
Bytes UniversalMessage();
Bytes OtherMakerMessage();

Bytes Join(std::initializer_list<Bytes> parts);

// Sets the checksum of the AN1x bulk dump at `start` again after a test has
// changed its bytes.
void FixChecksum(Bytes& file, std::size_t start);

} // namespace an1x::test
