/*
 * Takes the ports, receive and send commands from a checked call to the MIDI ports and back to an
 * exit code. Each run function makes its own MidiSystem, gives up when there is none, and finds
 * its ports by a part of their names. On receive, sysex::BankReceiver decides the steps while
 * ReceiveBank carries its messages, and only a finished reception reaches WriteReceived. On send,
 * the bank is loaded, its voices chosen and the whole dump built before a port is opened, so a
 * bank that cannot be sent leaves the synth untouched. The CommandSpec functions at the end tie
 * each usage check to its run function.
 */
#include "cli/MidiCommands.h"

#include "bank/AtomicFile.h"
#include "bank/CAN1xEditDoc.h"
#include "cli/Arguments.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/ChosenVoices.h"
#include "cli/ConvertCommand.h"
#include "cli/EnglishText.h"
#include "cli/InputFiles.h"
#include "cli/MidiSystem.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "cli/QuotedText.h"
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

// Whether `text` stands somewhere in `name`, compared byte by byte without regard to case: "um"
// finds "UM-ONE". An empty `text` is found in every name.
bool ContainsIgnoringCase(const std::string& name, const std::string& text) {
    const auto same = [](char a, char b) {
        // std::tolower takes only the values of unsigned char and EOF, so a byte above 0x7F,
        // negative where char is signed, has to be cast first.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    // For an empty text std::search returns name.begin(), which equals name.end() when the name is
    // empty too; the second test lets that pair match as well.
    return std::search(name.begin(), name.end(), text.begin(), text.end(), same) != name.end() ||
           text.empty();
}

// `kind` comes in the singular, "input" or "output", and gets its plural here. With ports, each
// stands on its own line; with none, the result is a single phrase. Both fit after the "; " in
// OpenMatching's message.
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
std::string PortText(const Option<std::string>& own, const ParsedCall& call) {
    // The direction's own option wins over --port: with --port UM --in KEYS the input is sought by
    // KEYS and the output by UM. With neither given the text is empty, which matches any name, so
    // the usage check has to come first.
    return call.Get(own).value_or(call.Get(kPort).value_or(std::string()));
}

// Opens the first port of `port`'s kind whose name contains `text`.
// Returns an empty string, or the problem.
template <typename Port>
std::string OpenMatching(Port& port, const std::string& text, const std::string& kind) {
    const std::vector<std::string> names = port.ListPorts();
    // Where several names match, the first in ListPorts' order is taken, so the text must be long
    // enough to tell similar ports apart.
    const auto found = std::ranges::find_if(
        names, [&text](const std::string& name) { return ContainsIgnoringCase(name, text); });
    if (found == names.end())
        return "no MIDI " + kind + " has " + Quoted(text) + " in its name; " +
               PortList(kind, names);
    if (const std::string reason = port.Open(*found); !reason.empty())
        return "the MIDI " + kind + " " + Quoted(*found) + " cannot be opened: " + reason;
    return {};
}

// Prints the problem under the program's name and returns the code of a file error, so that a run
// function can end with its result.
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
    // Set when a request goes out and kept through the waits that follow, so a message after which
    // the receiver goes on waiting does not lengthen the time allowed.
    Clock::time_point deadline;
    for (Step step = receiver.Start();;) {
        if (step == Step::Complete)
            return {};
        if (step == Step::Failed)
            return receiver.Error();
        if (step == Step::Send) {
            if (const std::string reason = output.Send(receiver.Request()); !reason.empty()) {
                // The receiver decides what a failed send leads to. Its new step is looked at from
                // the top of the loop, without waiting for an answer to a request that did not go
                // out.
                step = receiver.SendFailed(reason);
                continue;
            }
            // Counted from the return of Send, so the time spent sending is not taken from the
            // time for the answer.
            deadline = Clock::now() + milliseconds(receiver.TimeoutMs());
        }
        // Rounded up, so that 0.4 ms left becomes a wait of 1 ms and not of 0, which would end too
        // early. A deadline already past gives 0, never a negative wait.
        const auto left =
            std::max(milliseconds(0), std::chrono::ceil<milliseconds>(deadline - Clock::now()));
        const auto message = input.Receive(left);
        // No message within the wait counts as a timeout; the receiver then says whether to ask
        // again, go on or fail.
        step = message ? receiver.Take(*message) : receiver.TimedOut();
    }
}

// Returns the exit code.
int WriteReceived(const sysex::BankReceiver& receiver, const ParsedCall& call, Console& console) {
    const std::string output = *call.Get(kOutput);
    const std::filesystem::path file = PathFromUtf8(output);
    // One voice goes to position 1, as a bank's first voice or the message
    // that sends it there, whichever voice it was on the synth.
    const bool oneVoice = receiver.Expected() == 1;
    // The answers as they came.
    if (!oneVoice && !IsStandardOutput(output) && sysex::HasSysexName(file)) {
        std::string reason;
        return WriteFileAtomically(file, sysex::Concatenate(receiver.Answers()), reason)
                   ? kExitSuccess
                   : WriteError(console.Err(), OutputName(output), reason);
    }
    // A bank of its own, as convert makes of the same answers kept as SysEx.
    const auto bank = std::make_unique<CAN1xEditDoc>();
    // Answers that cannot be made into a bank are told as a failure to write OUT, and OUT has not
    // been touched by then.
    if (std::string reason; !receiver.LoadInto(*bank, reason))
        return WriteError(console.Err(), OutputName(output), reason);
    // A count of 1 limits SysEx output to the one voice, and also keeps WriteOutput from listing
    // the bank's other positions as left out.
    sysex::SysexVoices voices;
    if (oneVoice)
        voices.count = 1;
    return WriteOutput(*bank, call, OutputName(output), voices, console);
}

// Before anything goes out: how many voices replace which of the synth's,
// and which positions stay out because they hold no sound.
void SayWhatGoesWhere(std::ostream& err, const ChosenVoices& chosen) {
    err << "an1x-breed: sending " << VoicesAndDestination(chosen) << " of the synth";
    if (const std::string leftOut = LeftOutText(chosen, "not sent"); !leftOut.empty())
        err << "; " << leftOut;
    err << '\n';
}

// The usage check of receive, made before any port is touched. Both directions need a text: --port
// serves both, --in and --out one each, so --in alone is refused while --port alone passes. A
// problem with OUT's name is told first.
std::string CheckReceive(const ParsedCall& call) {
    if (std::string problem = CheckOutputNamesKind(call); !problem.empty())
        return problem;
    const bool port = call.OptionText(kPort.name) != nullptr;
    if (!((port || call.OptionText(kInPort.name)) && (port || call.OptionText(kOutPort.name))))
        return "receive needs --port TEXT, or --in TEXT and --out TEXT (an1x-breed ports lists "
               "the ports)";
    return {};
}

// Sending uses only an output, so one text is enough, from --out or from --port.
std::string CheckSend(const ParsedCall& call) {
    if (!call.OptionText(kPort.name) && !call.OptionText(kOutPort.name))
        return "send needs --port TEXT or --out TEXT (an1x-breed ports lists the ports)";
    return {};
}

// A direction without ports is no failure: "(none)" stands under its heading and the exit code is
// still success.
int RunPorts(const ParsedCall&, Console& console) {
    const MidiSystem midi = MakeMidiSystem();
    if (!midi.Available())
        return NotBuiltIn(console.Err());
    // The pairs are built before the loop's first turn, so both lists are complete before anything
    // is printed.
    for (const auto& [heading, ports] : {std::pair{"MIDI inputs:", midi.input->ListPorts()},
                                         std::pair{"MIDI outputs:", midi.output->ListPorts()}}) {
        console.Out() << heading << '\n';
        for (const std::string& port : ports)
            console.Out() << "  " << port << '\n';
        if (ports.empty())
            console.Out() << "  (none)\n";
    }
    return kExitSuccess;
}

// Needs both ports open before the first request, because requests leave by the output and answers
// come back by the input. Each failure before WriteReceived returns without having written a file.
int RunReceive(const ParsedCall& call, Console& console) {
    std::ostream& err = console.Err();
    const MidiSystem midi = MakeMidiSystem();
    if (!midi.Available())
        return NotBuiltIn(err);
    if (const std::string problem = OpenMatching(*midi.input, PortText(kInPort, call), "input");
        !problem.empty())
        return MidiError(err, problem);
    if (const std::string problem = OpenMatching(*midi.output, PortText(kOutPort, call), "output");
        !problem.empty())
        return MidiError(err, problem);

    const int device = call.Get(kDevice, sysex::kDefaultDevice);
    const int timeoutMs = call.Get(kTimeoutOption, sysex::kDefaultAnswerTimeoutMs);
    const std::optional<int> voice = call.Get(kVoice);
    // Voices count from 1 on the command line and from 0 in the receiver, so --voice 1 asks for
    // voice 0.
    sysex::BankReceiver receiver =
        voice ? sysex::BankReceiver::OneVoice(*voice - 1, device, timeoutMs)
              : sysex::BankReceiver(device, timeoutMs);
    const std::string failure = ReceiveBank(*midi.input, *midi.output, receiver);
    // Closed before the outcome is looked at, so neither port stays open while the file is
    // written.
    midi.input->Close();
    midi.output->Close();
    if (!failure.empty())
        return MidiError(err, std::string(voice ? "the synth's voice" : "the synth's bank") +
                                  " could not be received: " + failure + "; nothing was written");
    return WriteReceived(receiver, call, console);
}

// The messages leave one by one in the dump's order. A failure midway therefore leaves the earlier
// ones sent, and the error tells how many they were.
int RunSend(const ParsedCall& call, Console& console) {
    std::ostream& err = console.Err();
    const std::string path = *call.Get(kBank);
    const std::string name = InputName(path);
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !LoadInput(*bank, path, console, reason))
        return FileError(err, name, reason);
    const ChosenVoices chosen = ChooseVoices(*bank, call.Get(kSlot));
    if (!chosen.problem.empty())
        return MidiError(err, name + ": " + chosen.problem + "; nothing was sent");
    const int device = call.Get(kDevice, sysex::kDefaultDevice);
    std::string reason;
    const std::optional<sysex::Dump> dump =
        sysex::UserVoicesDump(*bank, chosen.slots, device, reason);
    if (!dump)
        return MidiError(err, name + ": " + sysex::CannotSendAsSysex(reason));

    const MidiSystem midi = MakeMidiSystem();
    if (!midi.Available())
        return NotBuiltIn(err);
    if (const std::string problem = OpenChosenOutput(*midi.output, call); !problem.empty())
        return MidiError(err, problem);
    // Said once the port is open, so the line does not announce a sending that could not start.
    SayWhatGoesWhere(err, chosen);
    const int pauseMs = call.Get(kPauseOption, midi::kDefaultPauseMs);
    const std::size_t total = dump->messages.size();
    for (std::size_t sent = 0; sent < total; ++sent) {
        const sysex::Message& message = dump->messages[sent];
        // `sent` is the index of the message in hand, and so the number that went before it: a
        // failure at index 3 of 128 reads "after 3 of 128 voices".
        if (const std::string reason = midi.output->Send(message); !reason.empty())
            return MidiError(err, "sending stopped after " + std::to_string(sent) + " of " +
                                      Counted(total, "voice", "voices") + ": " + reason);
        // As the window does: the message crosses the cable, then the synth
        // gets its pause.
        midi.wait(milliseconds(midi::WireMilliseconds(message.size()) + pauseMs));
    }
    // The last message has had its wait too, so the port is not closed while that message may
    // still be crossing the cable.
    midi.output->Close();
    return kExitSuccess;
}

} // namespace

// Needs a call that has --out or --port, as CheckSend ensures for send. With neither, the search
// text is empty and the first output listed is opened.
std::string OpenChosenOutput(midi::MidiOutput& output, const ParsedCall& call) {
    return OpenMatching(output, PortText(kOutPort, call), "output");
}

CommandSpec PortsCommand() {
    return {.name = "ports",
            .summary = "lists the MIDI inputs and outputs",
            .operands = {},
            .options = {},
            .about = "On Linux every ALSA port and, while a JACK server runs, every JACK MIDI "
                     "port. --port, --in and --out of receive and send choose among them by a "
                     "part of their names.",
            .run = RunPorts};
}

// Require(kOutput) is what lets WriteReceived read OUT without testing for it, and CheckReceive
// what lets RunReceive count on a text for both ports.
CommandSpec ReceiveCommand() {
    return {
        .name = "receive",
        .summary = "brings the synth's 128 user voices, or one, in over MIDI and writes them "
                   "to OUT",
        .operands = {},
        .options = {Require(kOutput, "the file to write: .syx for the answers as they came, "
                                     ".an1 for a new bank file of them; \"-\" writes a bank file "
                                     "to standard output"),
                    Accept(kVoice), Accept(kPort), Accept(kInPort), Accept(kOutPort),
                    Accept(kDevice, "the synth's device number (default 1), which it "
                                    "answers to"),
                    Accept(kTimeoutOption)},
        .about = "It asks for one voice at a time and asks once more for a voice that does "
                 "not answer; the whole bank takes about a minute and a half. A damaged "
                 "answer or a voice that never answers stops it: nothing is written, and the "
                 "message names the voice and what was wrong. With --voice N only that voice "
                 "comes, in a moment, and OUT holds it at position 1: a bank of that one sound, "
                 "or a .syx file whose one message stores it as user voice 1. It needs --port, "
                 "or --in and --out.",
        .check = CheckReceive,
        .run = RunReceive};
}

// One(kBank) provides the operand that RunSend dereferences, and CheckSend the text that
// OpenChosenOutput needs.
CommandSpec SendCommand() {
    return {.name = "send",
            .summary = "replaces the synth's user voices with BANK's over MIDI",
            .operands = {One(kBank)},
            .options = {Accept(kPort), Accept(kOutPort),
                        Accept(kDevice, "the synth's device number (default 1)"),
                        Accept(kSlot, "sends only the sound at POS"), Accept(kPauseOption)},
            .about = "Positions that hold no sound are never sent; first a line on standard "
                     "error says how many voices go to which user voices. It needs --port or "
                     "--out.",
            .check = CheckSend,
            .run = RunSend};
}

} // namespace an1x::cli
