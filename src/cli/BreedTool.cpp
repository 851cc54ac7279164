#include "cli/BreedTool.h"

#include "bank/ErrorReport.h"
#include "cli/BreedCommands.h"
#include "cli/ConvertCommand.h"
#include "cli/MidiCommands.h"
#include "cli/SyxCommand.h"
#include "cli/Utf8Path.h"

#include <filesystem>
#include <functional>
#include <map>

namespace an1x::cli {
namespace {

using Runner = std::function<int(const CommandLine&, std::ostream&, std::ostream&)>;

struct Command {
    std::size_t operandCount;
    bool needsOutput;
    Runner run;
};

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"list", {1, false, RunList}},      {"info", {1, false, RunInfo}},
        {"classic", {4, true, RunClassic}}, {"chemical", {2, true, RunChemical}},
        {"syx", {1, true, RunSyx}},         {"convert", {1, true, RunConvert}},
        {"ports", {0, false, RunPorts}},    {"receive", {0, true, RunReceive}},
        {"send", {1, false, RunSend}},
    };
    return commands;
}

// The operands that name the bank files a command reads.
std::vector<std::string> InputFiles(const CommandLine& line) {
    if (line.command == "classic")
        return {line.operands[0], line.operands[2]};
    return line.operands;
}

// An OUT that is one of the inputs would be replaced by what was made of it.
// Files are compared by identity, so that a link, a hard link or another
// spelling of the same file counts; an OUT that does not exist yet is none.
std::string CheckOutputIsNoInput(const CommandLine& line) {
    if (!line.output)
        return {};
    const std::filesystem::path output = PathFromUtf8(*line.output);
    for (const std::string& input : InputFiles(line)) {
        std::error_code error;
        if (std::filesystem::equivalent(PathFromUtf8(input), output, error))
            return "-o " + *line.output + " is the input " + input + "; write to another file";
    }
    return {};
}

// Checks what the parser cannot know: the command, its operands and -o.
std::string CheckCommand(const CommandLine& line) {
    const auto found = Commands().find(line.command);
    if (found == Commands().end())
        return "unknown command " + line.command;
    const Command& command = found->second;
    if (line.operands.size() != command.operandCount)
        return line.command + " takes " + std::to_string(command.operandCount) + " operands";
    if (command.needsOutput != line.output.has_value())
        return command.needsOutput ? line.command + " needs -o OUT" : line.command + " takes no -o";
    if (line.command == "classic" &&
        !(ParsePosition(line.operands[1]) && ParsePosition(line.operands[3])))
        return "positions are list positions from 1 to 128";
    if (line.command != "chemical" && (line.disperse1 || line.disperse2))
        return "--disperse1 and --disperse2 belong to chemical";
    const bool writesSysex = line.output && OutputKind(*line.output) == BankFileKind::kSysex;
    if (line.command == "convert" && !OutputKind(*line.output))
        return "convert writes .an1 or .syx files; OUT must end in one of them";
    if (line.command == "syx" && !writesSysex)
        return "syx writes SysEx files; OUT must end in .syx";
    const bool sendsVoices = line.command == "syx" || line.command == "send";
    if ((line.slot && !sendsVoices) ||
        (line.device && !sendsVoices && !writesSysex && line.command != "receive"))
        return "--device belongs to syx, send, receive and an OUT ending in .syx, --slot to syx "
               "and send";
    if (line.command != "classic" && line.command != "chemical" && (line.keep || line.amount))
        return "--keep and --amount belong to classic and chemical";
    if (std::string problem = CheckOutputIsNoInput(line); !problem.empty())
        return problem;
    return CheckMidiOptions(line);
}

int UsageError(std::ostream& err, const std::string& problem) {
    err << "an1x-breed: " << problem << '\n';
    PrintUsage(err);
    return kExitUsage;
}

} // namespace

void PrintUsage(std::ostream& stream) {
    stream << "usage:\n"
              "  an1x-breed list BANK\n"
              "  an1x-breed info BANK\n"
              "  an1x-breed classic BANK1 POS1 BANK2 POS2 -o OUT [--no-pitch] [--seed N]\n"
              "                     [--keep LIST] [--amount PCT] [--device N]\n"
              "  an1x-breed chemical BANK1 BANK2 -o OUT [--disperse1 POS] [--disperse2 POS]\n"
              "                      [--no-pitch] [--seed N] [--keep LIST] [--amount PCT]\n"
              "                      [--device N]\n"
              "  an1x-breed syx BANK -o OUT.syx [--device N] [--slot POS]\n"
              "  an1x-breed convert IN -o OUT [--device N]\n"
              "  an1x-breed ports\n"
              "  an1x-breed receive -o OUT (--port TEXT | --in TEXT --out TEXT) [--device N]\n"
              "                     [--timeout MS]\n"
              "  an1x-breed send BANK (--port TEXT | --out TEXT) [--device N] [--slot POS]\n"
              "                  [--pause MS]\n"
              "\n"
              "Each BANK and IN is an .an1 bank file or a SysEx file of AN1x voices (.syx;\n"
              "a file whose first byte is F0 is read as SysEx, and a .syx file must be one).\n"
              "An OUT whose name ends in .syx gets the synth's user-voice messages for\n"
              "device N (--device, 1 to 16, default 1), any other OUT a bank file; OUT may\n"
              "not be one of the files read.\n"
              "POS is a list position, 1 to 128. --seed N (0 to 18446744073709551615,\n"
              "default 1) sets the random start value; 1 breeds what the desktop program does.\n"
              "--keep LIST keeps these sections of the first parent in every child, a\n"
              "comma-separated list of name, common, freeeg, scene1, scene2 and seq.\n"
              "--amount PCT (0 to 100, default 100) lets each byte move only that share of\n"
              "the way from the first parent towards the second.\n"
              "syx writes the bank (or the sound at --slot) as SysEx. convert writes IN to\n"
              "OUT as the kind that OUT's extension names: .an1 or .syx.\n"
              "ports lists the MIDI inputs and outputs. receive asks the synth for its 128\n"
              "user voices, one at a time (each answer awaited MS ms, default 3000, and\n"
              "asked for once more), and writes them to OUT (.an1 or .syx) only when all\n"
              "arrived intact. send replaces the synth's user voices with BANK's (or the\n"
              "one at --slot), pausing MS ms after each (0 to 1000, default 100).\n"
              "--port TEXT takes the first input and output whose names hold TEXT, in any\n"
              "case; --in and --out choose each way alone.\n";
}

int RunBreedTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        PrintUsage(out);
        return kExitSuccess;
    }
    std::string problem;
    const std::optional<CommandLine> line = ParseCommandLine(args, problem);
    if (!line)
        return UsageError(err, problem);
    if (problem = CheckCommand(*line); !problem.empty())
        return UsageError(err, problem);

    // This tool prints each failure itself, with its path and reason.
    const ErrorReporter previous = SetErrorReporter([](const std::string&, const std::string&) {});
    const int code = Commands().at(line->command).run(*line, out, err);
    SetErrorReporter(previous);
    return code;
}

} // namespace an1x::cli
