#pragma once

#include "BankFixtures.h"
#include "bank/CAN1xEditDoc.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace an1x::test {

// Answers dump requests as the synth does, from its user voices, which
// start as a bank's and take the user-voice dumps sent to it; it can be
// told to answer one voice wrongly.
class SynthStandIn {
public:
    enum class Fault { BadChecksum, WrongVoice, Short, Silent };

    // Every sound of `bank` must be sendable. Answers requests for `device`.
    SynthStandIn(const CAN1xEditDoc& bank, int device = 1);

    void SetFault(int voice, Fault fault) { faults_[voice] = fault; }
    // Sent before each answer: what a synth or the cable also carries.
    void SetNoise(std::vector<Bytes> noise) { noise_ = std::move(noise); }

    // Takes `message` as the synth would and returns what it sends back:
    // for a dump request, the voice asked for after the noise. A user-voice
    // dump replaces that voice. Messages for other devices, and all else,
    // get no answer.
    std::vector<Bytes> Receive(std::span<const Byte> message);
    // All 128 voices as they stand, back to back: the bank as a .syx file.
    Bytes Dump() const;

private:
    std::vector<Bytes> answers_;
    int device_;
    std::map<int, Fault> faults_;
    std::vector<Bytes> noise_;
};

// Reads "voice:fault" (e.g. "5:checksum"), voice counted from 1, as the
// stand-in program's option takes it; false for anything else.
bool ParseFault(const std::string& text, int& voice, SynthStandIn::Fault& fault);

// A bank of 128 sendable sounds, each different, named "Sound 1" and on.
std::unique_ptr<CAN1xEditDoc> SendableBank(unsigned seed = 1);

} // namespace an1x::test
