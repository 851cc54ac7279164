#include "cli/BreedTool.h"

#include "Version.h"
#include "cli/ArgumentParser.h"
#include "cli/Arguments.h"
#include "cli/HelpText.h"
#include "cli/InputFiles.h"
#include "cli/Output.h"
#include "cli/Utf8Path.h"

#include <filesystem>
#include <sstream>

namespace an1x::cli {
namespace {

// The operands that name the bank files a command reads.
std::vector<std::string> InputFiles(const ParsedCall& call) {
    std::vector<std::string> inputs;
    const std::vector<OperandEntry>& declared = call.Command().operands;
    const std::vector<std::string>& given = call.Operands();
    for (std::size_t i = 0; i < given.size(); ++i)
        if (declared[std::min(i, declared.size() - 1)].argument.completion == Completion::BankFiles)
            inputs.push_back(given[i]);
    return inputs;
}

// Whether `output` names the same file as `input`: compared by identity
// (device and inode), so that a link, a hard link or another spelling of
// the same file counts; an OUT that does not exist yet is none.
bool IsSameFile(const std::filesystem::path& input, const std::filesystem::path& output) {
    std::error_code error;
    return !input.empty() && !output.empty() && std::filesystem::equivalent(input, output, error);
}

// The file that OUT writes into: standard output's own where it goes to a
// regular file (a redirection, or "1<>"), else the one OUT names. Nothing
// for a pipe or a terminal, which no input can be.
std::filesystem::path OutputFileOf(const std::string& output, const Console& console) {
    if (!IsStandardOutput(output))
        return PathFromUtf8(output);
    std::error_code error;
    if (!std::filesystem::is_regular_file(console.OutputFile(), error))
        return {};
    return console.OutputFile();
}

// An OUT that is one of the inputs would be replaced by what was made of it,
// standard input's file among them; so would standard output's file.
std::string CheckOutputIsNoInput(const ParsedCall& call, const Console& console) {
    const std::string* output = call.OptionText(kOutput.name);
    if (!output)
        return {};
    const std::filesystem::path path = OutputFileOf(*output, console);
    for (const std::string& input : InputFiles(call)) {
        const bool standard = IsStandardStream(input);
        if (!IsSameFile(standard ? console.InputFile() : PathFromUtf8(input), path))
            continue;
        const std::string written = IsStandardOutput(*output)
                                        ? "-o " + *output + " writes to standard output, which"
                                        : "-o " + OutputName(*output);
        return written +
               (standard ? " is the file on standard input" : " is the input " + InputName(input)) +
               "; write to another file";
    }
    return {};
}

// What the words alone cannot tell: the files named and where standard
// output goes.
std::string CheckSurroundings(const ParsedCall& call, const Console& console) {
    const std::string* output = call.OptionText(kOutput.name);
    if (output && IsStandardOutput(*output) && console.OutIsTerminal())
        return "-o " + *output +
               " writes to standard output, which is a terminal here; send it to a file or a pipe";
    return CheckOutputIsNoInput(call, console);
}

int UsageError(std::ostream& err, const CommandSpec* command, const std::string& problem) {
    err << "an1x-breed: " << problem << '\n' << HelpHint(command) << '\n';
    return kExitUsage;
}

// What was printed must all have gone: a listing cut short by a full disk
// is no success. Returns the exit code for that, or `code`.
int FinishOutput(Console& console, int code, int trouble) {
    if (const std::string reason = console.FinishOutput(); !reason.empty()) {
        WriteError(console.Err(), OutputName(std::string(kStandardStream)), reason);
        return trouble;
    }
    return code;
}

int Run(const ParsedCall& call, Console& console) {
    if (const std::string problem = CheckSurroundings(call, console); !problem.empty())
        return UsageError(console.Err(), &call.Command(), problem);
    // Each command prints its own failures, with their paths and reasons.
    const int code = call.Command().run(call, console);
    const auto trouble = call.Command().troubleExit;
    return FinishOutput(console, code, trouble ? trouble(call) : kExitFileError);
}

int RunCall(const std::vector<std::string>& args, Console& console) {
    const ParseOutcome outcome = ParseArguments(args);
    switch (outcome.kind) {
    case ParseOutcome::Kind::Run:
        return Run(*outcome.call, console);
    case ParseOutcome::Kind::Help:
        if (outcome.command)
            PrintCommandHelp(*outcome.command, console.Out());
        else
            PrintToolHelp(console.Out());
        return kExitSuccess;
    case ParseOutcome::Kind::Version:
        console.Out() << "an1x-breed " << kProjectVersion << '\n';
        return kExitSuccess;
    case ParseOutcome::Kind::UsageError:
        break;
    }
    return UsageError(console.Err(), outcome.command, outcome.problem);
}

} // namespace

int RunBreedTool(const std::vector<std::string>& args, Console& console) {
    // The help too.
    return FinishOutput(console, RunCall(args, console), kExitFileError);
}

int RunBreedTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::istringstream nothing;
    Console console(nothing, out, err);
    return RunBreedTool(args, console);
}

} // namespace an1x::cli
