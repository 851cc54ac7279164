/*
 * Writes a bank to the place that the call's -o names and turns each failure into one line and
 * kExitFileError. WriteOutput is the way in: it sets the device, then hands over to
 * WriteToStandardOutput or to sysex::SaveBankFile. A voice that SysEx cannot carry is told under
 * the name of the bank it came from, a failed write under the name of the output. Positions left
 * out are reported only after the write has succeeded.
 */
#include "cli/Output.h"

#include "bank/BankCodec.h"
#include "cli/Arguments.h"
#include "cli/BreedTool.h"
#include "cli/ChosenVoices.h"
#include "cli/InputFiles.h"
#include "cli/QuotedText.h"
#include "cli/Utf8Path.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/VoiceDump.h"

namespace an1x::cli {
namespace {

constexpr std::string_view kErrorWritingFile = "Error Writing File";

int FailedFile(std::ostream& err, const std::string& name, std::string_view failure,
               const std::string& reason) {
    err << "an1x-breed: " << name << ": " << failure << " (" << reason << ")\n";
    return kExitFileError;
}

int CannotSend(std::ostream& err, const std::string& source, const std::string& reason) {
    err << "an1x-breed: " << source << ": " << sysex::CannotSendAsSysex(reason) << '\n';
    return kExitFileError;
}

// A SysEx file that holds fewer voices than it was asked for says so: the
// positions that hold no sound are left out.
void ReportLeftOut(const CAN1xEditDoc& bank, const sysex::SysexVoices& voices,
                   const std::string& output, std::ostream& err) {
    // With one voice asked for, the bank's other positions were not due to go out, so nothing is
    // said of them.
    if (voices.count == 1)
        return;
    const ChosenVoices chosen = ChooseVoices(bank, std::nullopt);
    if (const std::string leftOut = LeftOutText(chosen, "left out"); !leftOut.empty())
        err << "an1x-breed: " << OutputName(output) << ": " << VoicesAndDestination(chosen) << "; "
            << leftOut << '\n';
}

int WriteToStandardOutput(const CAN1xEditDoc& bank, const std::string& source,
                          const sysex::SysexVoices& voices, Console& console, bool asSysex) {
    const std::string output(kStandardStream);
    std::vector<std::uint8_t> image;
    std::string reason;
    // The whole image is built in memory first, so a dump or a bank that cannot be made leaves
    // standard output without a byte.
    if (asSysex) {
        const std::optional<sysex::Dump> dump = sysex::VoicesDump(bank, voices, reason);
        if (!dump)
            return CannotSend(console.Err(), source, reason);
        image = sysex::Concatenate(dump->messages);
    } else if (!WriteBank(bank.Contents(), image, reason)) {
        return WriteError(console.Err(), OutputName(output), reason);
    }
    // `reason` is used again here: WriteBinary returns an empty string when it worked.
    if (reason = console.WriteBinary(image); !reason.empty())
        return WriteError(console.Err(), OutputName(output), reason);
    if (asSysex)
        ReportLeftOut(bank, voices, output, console.Err());
    return kExitSuccess;
}

} // namespace

std::string OutputName(const std::string& output) {
    return IsStandardOutput(output) ? "standard output" : ShownName(output);
}

int FileError(std::ostream& err, const std::string& name, const std::string& reason) {
    return FailedFile(err, name, kErrorOpeningFile, reason);
}

int WriteError(std::ostream& err, const std::string& name, const std::string& reason) {
    return FailedFile(err, name, kErrorWritingFile, reason);
}

int WriteOutput(const CAN1xEditDoc& bank, const ParsedCall& call, const std::string& source,
                sysex::SysexVoices voices, Console& console, OutputForm form) {
    const std::string& output = *call.OptionText(kOutput.name);
    // Replaces whatever device the caller set. `voices` is a copy, so the caller's own stays as it
    // was.
    voices.device = call.Get(kDevice, sysex::kDefaultDevice);
    if (IsStandardOutput(output))
        return WriteToStandardOutput(bank, source, voices, console, form == OutputForm::Sysex);
    const std::filesystem::path path = PathFromUtf8(output);
    std::string reason;
    switch (sysex::SaveBankFile(bank, path, voices, reason)) {
    case sysex::SaveOutcome::Saved:
        // Only a SysEx file leaves empty positions out, so a bank file gets no such report.
        if (sysex::HasSysexName(path))
            ReportLeftOut(bank, voices, output, console.Err());
        return kExitSuccess;
    case sysex::SaveOutcome::CannotSendAsSysex:
        return CannotSend(console.Err(), source, reason);
    // Leaves the switch for the common write error below, with the reason that SaveBankFile gave.
    case sysex::SaveOutcome::FileError:
        break;
    }
    return WriteError(console.Err(), OutputName(output), reason);
}

} // namespace an1x::cli
