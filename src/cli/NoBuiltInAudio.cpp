/*
 * Answers the audio commands of a build without audio: each ignores its call, prints the same line
 * on standard error and returns kExitFileError.
 */
#include "cli/AudioCommands.h"
#include "cli/BreedTool.h"
#include "cli/Console.h"

namespace an1x::cli {
namespace {

int NotBuiltIn(Console& console) {
    console.Err() << "an1x-breed: audio is not built into this an1x-breed\n";
    return kExitFileError;
}

} // namespace

int RunAudioPorts(const ParsedCall&, Console& console) {
    return NotBuiltIn(console);
}

int RunRecord(const ParsedCall&, Console& console) {
    return NotBuiltIn(console);
}

int RunMatch(const ParsedCall&, Console& console) {
    return NotBuiltIn(console);
}

} // namespace an1x::cli
