#pragma once

#include "bank/CAN1xEditDoc.h"
#include "sysex/VoiceDump.h"
#include "sysex/VoiceMessage.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace an1x::sysex {

// Not included here: its member `slots` would meet Qt's keyword of that
// name in the windows that include this header.
struct SysexBank;

// How long to wait for the answer to one request: the answer alone takes
// 625 ms on a MIDI cable, and the synth a moment before it starts.
inline constexpr int kDefaultAnswerTimeoutMs = 3000;
// A voice whose first request goes unanswered is asked for once more.
inline constexpr int kRequestsPerVoice = 2;

// Receives the synth's 128 user voices one at a time: asks for voice 0,
// waits for its answer, asks for voice 1, and so on; or only one of them. It keeps no clock and
// touches no port, so that the window's event loop and the command line's
// blocking loop drive the very same steps:
//
//   Start() says kSend: send Request() and wait up to TimeoutMs().
//   Each message that arrives goes to Take(), a wait that runs out to
//   TimedOut(); each says what comes next:
//     kSend      send Request() (the next voice's, or the same one again)
//                and wait anew;
//     kWait      go on waiting; the time of the wait runs on;
//     kComplete  all 128 voices (or the one) are in;
//     kFailed    Error() names the voice, as the user counts it, and why.
//   A request that cannot be sent goes to SendFailed().
//   After kComplete or kFailed, every call says the same again.
//
// Whatever is not an AN1x user-voice dump (clock, active sensing, other
// SysEx) is ignored. An answer with a bad checksum, the wrong voice number
// or the wrong length fails the receive: no voice is taken from it.
class BankReceiver {
public:
    enum class Step { Send, Wait, Complete, Failed };

    // Throws std::out_of_range for a device number outside 1 to 16.
    explicit BankReceiver(int device, int timeoutMs = kDefaultAnswerTimeoutMs);
    // Receives only the user voice `voice` (0 to 127), which the bank then
    // holds at its first position. Throws std::out_of_range for a voice or
    // a device outside its range.
    static BankReceiver OneVoice(int voice, int device, int timeoutMs = kDefaultAnswerTimeoutMs);

    [[nodiscard]] Step Start();
    [[nodiscard]] Step Take(std::span<const std::uint8_t> message);
    [[nodiscard]] Step TimedOut();
    // The request could not go out, for `reason`: fails the receive.
    [[nodiscard]] Step SendFailed(const std::string& reason);

    const Message& Request() const { return request_; }
    int TimeoutMs() const { return timeoutMs_; }
    // How many voices are in.
    int Received() const { return static_cast<int>(answers_.size()); }
    // How many voices the receive brings: 128, or 1.
    int Expected() const { return count_; }
    const std::string& Error() const { return error_; }

    // The answers as they arrived, voice 0 first: once complete, the
    // synth's user bank (or its one voice) as a SysEx file of its own
    // would hold it.
    const std::vector<Message>& Answers() const { return answers_; }
    // The voices received, in the order they arrived.
    const std::vector<Voice>& Voices() const { return voices_; }
    // The voices received, read as that file would be read; a voice
    // received on its own lies at the first position.
    SysexBank Bank() const;
    // Puts the voices received into `document` as loading that file would
    // (LoadBankFile): false, with why in `reason`, before the receive is
    // complete.
    [[nodiscard]] bool LoadInto(CAN1xEditDoc& document, std::string& reason) const;

private:
    BankReceiver(int device, int timeoutMs, int first, int count);

    [[nodiscard]] Step Fail(std::string why);
    // The voice asked for now.
    int Asked() const { return first_ + Received(); }

    int device_;
    int first_;
    int count_;
    int timeoutMs_;
    Step step_ = Step::Wait;
    Message request_;
    int requests_ = 0; // for the voice asked for now
    // A voice asked for twice may be answered twice; the late twin of its
    // answer then arrives while the next voice is asked for.
    bool askedTwice_ = false;
    std::vector<Message> answers_;
    std::vector<Voice> voices_;
    std::string error_;
};

} // namespace an1x::sysex
