#include "cli/BreedTool.h"

#include "cli/BreedCommands.h"
#include "cli/ConvertCommand.h"
#include "cli/MidiCommands.h"
#include "cli/SoundCommands.h"
#include "cli/SyxCommand.h"
#include "cli/Utf8Path.h"

#include <filesystem>
#include <functional>
#include <map>

namespace an1x::cli {
namespace {

using Runner = std::function<int(const CommandLine&, std::ostream&, std::ostream&)>;

// Takes no more operands than this.
constexpr std::size_t kAnyCount = 1000;

struct Command {
    std::size_t minOperands;
    std::size_t maxOperands;
    bool needsOutput;
    Runner run;
};

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"list", {1, 1, false, RunList}},      {"info", {1, 1, false, RunInfo}},
        {"show", {2, 4, false, RunShow}},      {"check", {1, kAnyCount, false, RunCheck}},
        {"classic", {4, 4, true, RunClassic}}, {"chemical", {2, 2, true, RunChemical}},
        {"mutate", {2, 2, true, RunMutate}},   {"syx", {1, 1, true, RunSyx}},
        {"convert", {1, 1, true, RunConvert}}, {"ports", {0, 0, false, RunPorts}},
        {"receive", {0, 0, true, RunReceive}}, {"send", {1, 1, false, RunSend}},
    };
    return commands;
}

// The operands that name the bank files a command reads.
std::vector<std::string> InputFiles(const CommandLine& line) {
    if (line.command == "classic")
        return {line.operands[0], line.operands[2]};
    if (line.command == "mutate")
        return {line.operands[0]};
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
    const std::size_t operands = line.operands.size();
    if (line.command == "show") {
        if (operands != (line.diff ? 4u : 2u))
            return line.diff ? "show --diff takes BANK POS BANK2 POS2" : "show takes BANK POS";
        for (const std::size_t position : {std::size_t{1}, std::size_t{3}})
            if (position < operands && !ParsePosition(line.operands[position]))
                return "positions are list positions from 1 to 128";
    } else if (line.diff) {
        return "--diff belongs to show";
    }
    if (operands < command.minOperands || operands > command.maxOperands) {
        if (command.minOperands == command.maxOperands)
            return line.command + " takes " + std::to_string(command.minOperands) +
                   (command.minOperands == 1 ? " operand" : " operands");
        return line.command + " takes at least " + std::to_string(command.minOperands) +
               (command.minOperands == 1 ? " operand" : " operands");
    }
    if (command.needsOutput != line.output.has_value())
        return command.needsOutput ? line.command + " needs -o OUT" : line.command + " takes no -o";
    if ((line.command == "classic" &&
         !(ParsePosition(line.operands[1]) && ParsePosition(line.operands[3]))) ||
        (line.command == "mutate" && !ParsePosition(line.operands[1])))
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
    const bool crosses = line.command == "classic" || line.command == "chemical";
    const bool mutates = line.command == "mutate";
    if (!crosses && (line.amount || line.whole))
        return "--amount and --whole belong to classic and chemical";
    if (!crosses && !mutates && line.keep)
        return "--keep belongs to classic, chemical and mutate";
    if (!mutates && (line.strength || line.rate || line.depth))
        return "--strength, --rate and --depth belong to mutate";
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
              "  an1x-breed show BANK POS [--diff BANK2 POS2]\n"
              "  an1x-breed check BANK...\n"
              "  an1x-breed classic BANK1 POS1 BANK2 POS2 -o OUT [--no-pitch] [--seed N]\n"
              "                     [--keep LIST] [--amount PCT] [--whole] [--device N]\n"
              "  an1x-breed chemical BANK1 BANK2 -o OUT [--disperse1 POS] [--disperse2 POS]\n"
              "                      [--no-pitch] [--seed N] [--keep LIST] [--amount PCT]\n"
              "                      [--whole] [--device N]\n"
              "  an1x-breed mutate BANK POS -o OUT [--strength gentle|medium|wild]\n"
              "                    [--rate PCT] [--depth PCT] [--keep LIST] [--no-pitch]\n"
              "                    [--seed N] [--device N]\n"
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
              "show prints a sound's parameters, one a line: OFFSET, GROUP, NAME, VALUE\n"
              "and SHOWN (as the synth shows it), separated by tabs; --diff only those\n"
              "that differ from the sound at POS2 of BANK2, with its VALUE and SHOWN after.\n"
              "check lists every value outside the synth's ranges and exits 1 if any.\n"
              "--keep LIST keeps these parts of the first parent in every child, a\n"
              "comma-separated list of the sections name, common, freeeg, scene1, scene2\n"
              "and seq, and the parameter groups voice, osc, mixer, filter, filter-eg, amp,\n"
              "amp-eg, pitch, pitch-eg, lfo, effects, eq, arp and matrix (both scenes).\n"
              "--amount PCT (0 to 100, default 100) lets each byte move only that share of\n"
              "the way from the first parent towards the second.\n"
              "--whole crosses whole parameters: a two-byte value is drawn as one number,\n"
              "a list (filter type, waves, effect types) comes whole from one parent, and\n"
              "each effect's parameters come from the parent of its type.\n"
              "mutate makes 128 variations of one sound: each parameter changes with\n"
              "probability --rate (gentle 10, medium 20, wild 50; default medium), a\n"
              "number by up to --depth of its range (gentle 10, medium 25, wild 60).\n"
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
    return Commands().at(line->command).run(*line, out, err);
}

} // namespace an1x::cli
