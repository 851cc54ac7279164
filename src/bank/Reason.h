#pragma once

#include <cstring>
#include <string>
#include <utility>

// How the core says that something failed, the same in every layer (bank,
// breeding, SysEx): a call that can fail returns whether it worked and puts
// why not into the `std::string& reason` it takes last. It leaves `reason`
// alone when it works. What it returns says which:
//
//   - bool, true when it worked;
//   - int, 1 or 0, from the bank document's own loads and saves only
//     (CAN1xEditDoc::Load, Save and their kin), the contract that document
//     has always kept; whatever calls them answers with a bool;
//   - what it made, empty or null when it failed (an optional, a file);
//   - an outcome enum where the caller tells kinds of failure apart
//     (SaveBankFile).
//
// The checks of single SysEx messages give a sysex::Fault for a reason, the
// text with the byte it names, so that a file reader can say where in the
// file. A receive from the synth is a run of steps whose last may be
// kFailed, and the receiver then says why for as long as it lasts.
//
// Each such call is [[nodiscard]], so a caller that drops what it returns
// does not build.
//
// Exceptions are kept for what a caller must never pass (a device number
// outside 1 to 16, a slot outside the bank): mistakes of the calling code,
// not failures to show anyone.
//
// The core shows nothing to anyone: the window puts the reason in its
// "Error Opening File" box, the command line on standard error.
namespace an1x {

// Puts `why` into `reason` and returns false, for `return Fail(reason, why);`.
[[nodiscard]] inline bool Fail(std::string& reason, std::string why) {
    reason = std::move(why);
    return false;
}

// The system's words for the error `code` (an errno value), or `fallback`
// where the system gave none.
inline std::string SystemReason(int code, const char* fallback) {
    return code != 0 ? std::strerror(code) : fallback;
}

} // namespace an1x
