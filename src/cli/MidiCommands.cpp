#include "cli/MidiCommands.h"

#include "bank/AtomicFile.h"
#include "bank/CAN1xEditDoc.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/ChosenVoices.h"
#include "cli/ConvertCommand.h"
#include "cli/MidiSystem.h"
#include "cli/Utf8Path.h"
#include "midi/MidiTiming.h"
#include "sysex/BankFile.h"
#include "sysex/BankReceiver.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/SentVoices.h"
#include "sysex/VoiceDump.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace an1x::cli {
namespace {

using std::chrono::milliseconds;

bool ContainsIgnoringCase(const std::string& name, const std::string& text) {
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(name.begin(), name.end(), text.begin(), text.end(), same) != name.end() ||
           text.empty();
}

std::string PortList(const std::string& kind, const std::vector<std::string>& ports) {
    if (ports.empty())
        return "there are no MIDI " + kind + "s";
    std::string list = "the MIDI " + kind + "s are:";
    for (const std::string& port : ports)
        list += "\n  " + port;
    return list;
}

// The text naming one direction's port: its own option, else --port. Usage
// checks have made sure one of the two is given.
const std::string& PortText(const std::optional<std::string>& own, const CommandLine& line) {
    return own ? *own : *line.port;
}

// Opens the first port of `port`'s kind whose name contains `text`.
// Returns an empty string, or the problem.
template <typename Port>
std::string OpenMatching(Port& port, const std::string& text, const std::string& kind) {
    const std::vector<std::string> names = port.ListPorts();
    const auto found = std::ranges::find_if(
        names, [&text](const std::string& name) { return ContainsIgnoringCase(name, text); });
    if (found == names.end())
        return "no MIDI " + kind + " has \"" + text + "\" in its name; " + PortList(kind, names);
    if (const std::string reason = port.Open(*found); !reason.empty())
        return "the MIDI " + kind + " \"" + *found + "\" cannot be opened: " + reason;
    return {};
}

int MidiError(std::ostream& err, const std::string& problem) {
    err << "an1x-breed: " << problem << '\n';
    return kExitFileError;
}

int NotBuiltIn(std::ostream& err) {
    return MidiError(err, "MIDI is not built into this an1x-breed");
}

// Drives `receiver` until it completes or fails, each wait blocking on the
// input. Returns an empty string, or why the bank did not arrive.
std::string ReceiveBank(midi::MidiInput& input, midi::MidiOutput& output,
                        sysex::BankReceiver& receiver) {
    using Step = sysex::BankReceiver::Step;
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline;
    for (Step step = receiver.Start();;) {
        if (step == Step::kComplete)
            return {};
        if (step == Step::kFailed)
            return receiver.Error();
        if (step == Step::kSend) {
            if (const std::string reason = output.Send(receiver.Request()); !reason.empty()) {
                step = receiver.SendFailed(reason);
                continue;
            }
            deadline = Clock::now() + milliseconds(receiver.TimeoutMs());
        }
        const auto left =
            std::max(milliseconds(0), std::chrono::ceil<milliseconds>(deadline - Clock::now()));
        const auto message = input.Receive(left);
        step = message ? receiver.Take(*message) : receiver.TimedOut();
    }
}

std::string WriteReceived(const sysex::BankReceiver& receiver, const std::string& path) {
    const std::filesystem::path file = PathFromUtf8(path);
    std::string reason;
    // The answers as they came.
    if (sysex::HasSysexName(file)) {
        WriteFileAtomically(file, sysex::Concatenate(receiver.Answers()), reason);
        return reason;
    }
    // A bank of its own, as convert makes of the same answers kept as SysEx.
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (receiver.LoadInto(*bank, reason))
        sysex::SaveBankFile(*bank, file, {}, reason);
    return reason;
}

// Before anything goes out: how many voices replace which of the synth's,
// and which positions stay out because they hold no sound.
void SayWhatGoesWhere(std::ostream& err, const ChosenVoices& chosen) {
    err << "an1x-breed: sending " << VoicesAndDestination(chosen) << " of the synth";
    if (const std::string leftOut = LeftOutText(chosen, "not sent"); !leftOut.empty())
        err << "; " << leftOut;
    err << '\n';
}

} // namespace

std::string CheckMidiOptions(const CommandLine& line) {
    const bool receive = line.command == "receive";
    const bool send = line.command == "send";
    if (!receive && !send && (line.port || line.in || line.out || line.timeoutMs || line.pauseMs))
        return "--port, --in, --out, --timeout and --pause belong to receive and send";
    if (send && (line.in || line.timeoutMs))
        return "send takes no --in and no --timeout";
    if (receive && line.pauseMs)
        return "receive takes no --pause";
    if (receive && !OutputKind(*line.output))
        return "receive writes .an1 or .syx files; OUT must end in one of them";
    if (receive && !((line.port || line.in) && (line.port || line.out)))
        return "receive needs --port TEXT, or --in TEXT and --out TEXT (an1x-breed ports lists "
               "the ports)";
    if (send && !(line.port || line.out))
        return "send needs --port TEXT or --out TEXT (an1x-breed ports lists the ports)";
    return {};
}

int RunPorts(const CommandLine&, std::ostream& out, std::ostream& err) {
    const MidiSystem midi = MakeMidiSystem();
    if (!midi.Available())
        return NotBuiltIn(err);
    for (const auto& [heading, ports] : {std::pair{"MIDI inputs:", midi.input->ListPorts()},
                                         std::pair{"MIDI outputs:", midi.output->ListPorts()}}) {
        out << heading << '\n';
        for (const std::string& port : ports)
            out << "  " << port << '\n';
        if (ports.empty())
            out << "  (none)\n";
    }
    return kExitSuccess;
}

int RunReceive(const CommandLine& line, std::ostream&, std::ostream& err) {
    const MidiSystem midi = MakeMidiSystem();
    if (!midi.Available())
        return NotBuiltIn(err);
    if (const std::string problem = OpenMatching(*midi.input, PortText(line.in, line), "input");
        !problem.empty())
        return MidiError(err, problem);
    if (const std::string problem = OpenMatching(*midi.output, PortText(line.out, line), "output");
        !problem.empty())
        return MidiError(err, problem);

    sysex::BankReceiver receiver(line.device.value_or(sysex::kDefaultDevice),
                                 line.timeoutMs.value_or(sysex::kDefaultAnswerTimeoutMs));
    const std::string failure = ReceiveBank(*midi.input, *midi.output, receiver);
    midi.input->Close();
    midi.output->Close();
    if (!failure.empty())
        return MidiError(err, "the synth's bank could not be received: " + failure +
                                  "; nothing was written");
    if (const std::string reason = WriteReceived(receiver, *line.output); !reason.empty())
        return FileError(err, *line.output, reason);
    return kExitSuccess;
}

int RunSend(const CommandLine& line, std::ostream&, std::ostream& err) {
    const std::string& path = line.operands[0];
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !sysex::LoadBankFile(*bank, PathFromUtf8(path), reason))
        return FileError(err, path, reason);
    const ChosenVoices chosen = ChooseVoices(*bank, line.slot);
    if (!chosen.problem.empty())
        return MidiError(err, path + ": " + chosen.problem + "; nothing was sent");
    const int device = line.device.value_or(sysex::kDefaultDevice);
    std::string unsendable;
    const std::optional<sysex::Dump> dump =
        sysex::UserVoicesDump(*bank, chosen.slots, device, unsendable);
    if (!dump)
        return MidiError(err, path + ": Cannot Send As SysEx (" + unsendable + ")");

    const MidiSystem midi = MakeMidiSystem();
    if (!midi.Available())
        return NotBuiltIn(err);
    if (const std::string problem = OpenMatching(*midi.output, PortText(line.out, line), "output");
        !problem.empty())
        return MidiError(err, problem);
    SayWhatGoesWhere(err, chosen);
    const int pauseMs = line.pauseMs.value_or(midi::kDefaultPauseMs);
    const std::size_t total = dump->messages.size();
    for (std::size_t sent = 0; sent < total; ++sent) {
        const sysex::Message& message = dump->messages[sent];
        if (const std::string reason = midi.output->Send(message); !reason.empty())
            return MidiError(err, "sending stopped after " + std::to_string(sent) + " of " +
                                      std::to_string(total) + " voices: " + reason);
        // As the window does: the message crosses the cable, then the synth
        // gets its pause.
        midi.wait(milliseconds(midi::WireMilliseconds(message.size()) + pauseMs));
    }
    midi.output->Close();
    return kExitSuccess;
}

} // namespace an1x::cli
