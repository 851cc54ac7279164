#pragma once

#include "BankFixtures.h"
#include "bank/CAN1xEditDoc.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace an1x::test {

// Answers dump requests as the synth does, from the user voices of a bank,
// and can be told to answer one voice wrongly.
class SynthStandIn {
public:
    enum class Fault { kBadChecksum, kWrongVoice, kShort, kSilent };

    // Every sound of `bank` must be sendable. Answers requests for `device`.
    SynthStandIn(const CAN1xEditDoc& bank, int device = 1);

    void SetFault(int voice, Fault fault) { faults_[voice] = fault; }
    // Sent before each answer: what a synth or the cable also carries.
    void SetNoise(std::vector<Bytes> noise) { noise_ = std::move(noise); }

    // What the synth sends back for `message`: the voice asked for, after
    // the noise; nothing for any other message or device.
    std::vector<Bytes> Answer(std::span<const Byte> message) const;
    // All 128 answers as they stand, back to back: the bank as a .syx file.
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
