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
        if (declared[std::min(i, declared.size() - 1)].argument.completion ==
            Completion::kBankFiles)
            inputs.push_back(given[i]);
    return inputs;
}

// Whether `output` names the same file as `input`: compared by identity,
// so that a link, a hard link or another spelling of the same file counts;
// an OUT that does not exist yet is none.
bool IsSameFile(const std::filesystem::path& input, const std::filesystem::path& output) {
    std::error_code error;
    return !input.empty() && std::filesystem::equivalent(input, output, error);
}

// An OUT that is one of the inputs would be replaced by what was made of it,
// standard input's file among them.
std::string CheckOutputIsNoInput(const ParsedCall& call, const Console& console) {
    const std::string* output = call.OptionText(kOutput.name);
    if (!output || IsStandardOutput(*output))
        return {};
    const std::filesystem::path path = PathFromUtf8(*output);
    for (const std::string& input : InputFiles(call)) {
        const bool standard = IsStandardStream(input);
        if (!IsSameFile(standard ? console.InputFile() : PathFromUtf8(input), path))
            continue;
        return "-o " + OutputName(*output) +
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

int Run(const ParsedCall& call, Console& console) {
    if (const std::string problem = CheckSurroundings(call, console); !problem.empty())
        return UsageError(console.Err(), &call.Command(), problem);
    // Each command prints its own failures, with their paths and reasons.
    return call.Command().run(call, console);
}

int RunCall(const std::vector<std::string>& args, Console& console) {
    const ParseOutcome outcome = ParseArguments(args);
    switch (outcome.kind) {
    case ParseOutcome::Kind::kRun:
        return Run(*outcome.call, console);
    case ParseOutcome::Kind::kHelp:
        if (outcome.command)
            PrintCommandHelp(*outcome.command, console.Out());
        else
            PrintToolHelp(console.Out());
        return kExitSuccess;
    case ParseOutcome::Kind::kVersion:
        console.Out() << "an1x-breed " << kProjectVersion << '\n';
        return kExitSuccess;
    case ParseOutcome::Kind::kUsageError:
        break;
    }
    return UsageError(console.Err(), outcome.command, outcome.problem);
}

} // namespace

int RunBreedTool(const std::vector<std::string>& args, Console& console) {
    const int code = RunCall(args, console);
    // What was printed must all have gone: a listing cut short by a full
    // disk is no success.
    if (const std::string reason = console.FinishOutput(); !reason.empty())
        return WriteError(console.Err(), OutputName(std::string(kStandardStream)), reason);
    return code;
}

int RunBreedTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::istringstream nothing;
    Console console(nothing, out, err);
    return RunBreedTool(args, console);
}

} // namespace an1x::cli
