/*
 * Runs a receive as a state machine driven from outside: Start hands out the first request, Take
 * turns an answer into a voice and prepares the next request, and TimedOut and SendFailed deal
 * with silence and a dead port. The number of answers held decides which voice is asked for, so
 * progress and the voice named in an error come from one count. Once step_ leaves Wait it never
 * returns there, and LoadInto works only from Complete.
 */
#include "sysex/BankReceiver.h"

#include "bank/Reason.h"
#include "sysex/DumpRequest.h"
#include "sysex/SysexBank.h"
#include "sysex/VoiceMessage.h"

#include <algorithm>
#include <utility>

namespace an1x::sysex {
namespace {

constexpr int kBankVoices = static_cast<int>(bankfile::kSlotCount);

// An AN1x bulk dump addressed to some user voice, however damaged else.
bool IsUserVoiceDump(std::span<const std::uint8_t> message) {
    // The size is tested before the address is indexed. The middle address byte, the voice number,
    // is left out on purpose: an answer for the wrong voice must reach DecodeUserVoice and be
    // refused, not be ignored.
    return IsAn1xBulkDump(message) && message.size() > kAddressOffset + 2 &&
           message[kAddressOffset] == kUserVoiceHigh &&
           message[kAddressOffset + 2] == kUserVoiceLow;
}

} // namespace

BankReceiver::BankReceiver(int device, int timeoutMs)
    : BankReceiver(device, timeoutMs, 0, kBankVoices) {}

BankReceiver::BankReceiver(int device, int timeoutMs, int first, int count)
    : device_(device), first_(first), count_(count), timeoutMs_(timeoutMs),
      request_(UserVoiceRequest(first, device)) {}

BankReceiver BankReceiver::OneVoice(int voice, int device, int timeoutMs) {
    return BankReceiver(device, timeoutMs, voice, 1);
}

BankReceiver::Step BankReceiver::Start() {
    // step_ is Wait both before and during a receive, so requests_ tells the two apart: a second
    // Start answers Wait and sends nothing.
    if (step_ != Step::Wait || requests_ != 0 || Received() != 0)
        return step_;
    requests_ = 1;
    return Step::Send;
}

BankReceiver::Step BankReceiver::Take(std::span<const std::uint8_t> message) {
    if (step_ != Step::Wait || !IsUserVoiceDump(message))
        return step_;
    const int voice = Asked();
    Fault fault;
    std::optional<Voice> decoded = DecodeUserVoice(message, voice, fault);
    if (!decoded) {
        // The late twin carries the previous voice's number and so fails to decode as the voice
        // asked for now. Only an exact repeat of the last stored answer is passed over;
        // askedTwice_ is set after an answer is stored, so back() exists here.
        if (askedTwice_ && std::ranges::equal(message, answers_.back()))
            return Step::Wait;
        return Fail("the answer is refused " + FaultText(fault));
    }
    answers_.emplace_back(message.begin(), message.end());
    voices_.push_back(*decoded);
    askedTwice_ = requests_ > 1;
    // This must come before the next request is built: after voice 127, Asked() gives 128, for
    // which UserVoiceRequest throws.
    if (Received() == count_) {
        step_ = Step::Complete;
        return step_;
    }
    request_ = UserVoiceRequest(Asked(), device_);
    requests_ = 1;
    return Step::Send;
}

BankReceiver::Step BankReceiver::TimedOut() {
    if (step_ != Step::Wait)
        return step_;
    // The first timeout raises requests_ from 1 to 2 and sends the unchanged request_ again; the
    // second ends the receive.
    if (requests_ < kRequestsPerVoice) {
        ++requests_;
        return Step::Send;
    }
    return Fail("no answer within " + std::to_string(timeoutMs_) + " ms to " +
                std::to_string(requests_) + " requests for device " + std::to_string(device_));
}

BankReceiver::Step BankReceiver::SendFailed(const std::string& reason) {
    return step_ == Step::Wait ? Fail("the request could not be sent: " + reason) : step_;
}

BankReceiver::Step BankReceiver::Fail(std::string why) {
    // A refused answer is not stored, so Asked() still gives the voice at fault: voice 4 is
    // reported as "voice 5".
    error_ = "voice " + std::to_string(Asked() + 1) + ": " + std::move(why);
    step_ = Step::Failed;
    return step_;
}

SysexBank BankReceiver::Bank() const {
    SysexBank bank;
    bank.slots.resize(bankfile::kSlotCount);
    // Slots follow the order of arrival, not the voice number: voice 40 received alone fills slot
    // 0.
    for (std::size_t slot = 0; slot < voices_.size(); ++slot)
        bank.slots[slot] = {SlotSource::UserVoice, voices_[slot]};
    bank.counts.userVoices = voices_.size();
    return bank;
}

bool BankReceiver::LoadInto(CAN1xEditDoc& document, std::string& reason) const {
    if (step_ != Step::Complete)
        return an1x::Fail(reason, count_ == kBankVoices
                                      ? "the synth's bank has not been received whole"
                                      : "the synth's voice has not been received");
    const SysexBank bank = Bank();
    return 0 != document.LoadWith(
                    [&bank](BankContents& contents, std::string&) {
                        PutVoices(bank, contents);
                        return true;
                    },
                    reason);
}

} // namespace an1x::sysex
