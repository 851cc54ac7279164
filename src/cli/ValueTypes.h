#pragma once

#include "breeding/climbing/JumpSize.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/options/BreedingOptions.h"
#include "cli/Declarations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace an1x::cli {

// What --timeout takes, in milliseconds.
inline constexpr int kMinTimeoutMs = 1;
// The description in kTimeout spells out both limits, so it has to change with them.
inline constexpr int kMaxTimeoutMs = 60000;

// Each reads one kind of value as the user writes it, or gives nothing.
[[nodiscard]] std::optional<std::string> ReadText(std::string_view text);
[[nodiscard]] std::optional<int> ReadPosition(std::string_view text); // "1" to "128"
[[nodiscard]] std::optional<int> ReadPercent(std::string_view text);  // "0" to "100"
// Positions, each once, separated by commas, a run of them as "5-9".
[[nodiscard]] std::optional<std::vector<int>> ReadPositionList(std::string_view text);
// The same with at most kMaxPicks positions: "7,3,12".
inline constexpr std::size_t kMaxPicks = 3;
[[nodiscard]] std::optional<std::vector<int>> ReadPickList(std::string_view text);
[[nodiscard]] std::optional<std::uint64_t> ReadSeed(std::string_view text);
[[nodiscard]] std::optional<int> ReadDevice(std::string_view text); // "1" to "16"
[[nodiscard]] std::optional<int> ReadTimeout(std::string_view text);
[[nodiscard]] std::optional<int> ReadPause(std::string_view text);
// A note as a MIDI number, "0" to "127", or by the name the synth shows it
// by, C3 for 60: a letter, "#" or "b", and an octave from -2 to 8.
[[nodiscard]] std::optional<int> ReadNote(std::string_view text);
[[nodiscard]] std::optional<int> ReadVelocity(std::string_view text); // "1" to "127"
[[nodiscard]] std::optional<int> ReadChannel(std::string_view text);  // "1" to "16"
// Seconds with a decimal point, up to kMaxNoteSeconds; above nothing for the
// hold, from nothing for the tail.
inline constexpr double kMaxNoteSeconds = 60.0;
[[nodiscard]] std::optional<double> ReadHoldSeconds(std::string_view text);
[[nodiscard]] std::optional<double> ReadTailSeconds(std::string_view text);
[[nodiscard]] std::optional<KeptParts> ReadKeepList(std::string_view text);
// What is wrong with a list that ReadKeepList refuses: its first word that
// names nothing.
[[nodiscard]] std::string KeepListRefusal(std::string_view text);
// Parameters by the names `show` prints, separated by commas.
[[nodiscard]] std::optional<ParameterSet> ReadLockList(std::string_view text);
// The name in such a list that names no parameter.
[[nodiscard]] std::string LockListRefusal(std::string_view text);
[[nodiscard]] std::optional<MutationStrength> ReadStrength(std::string_view text);
[[nodiscard]] std::optional<JumpSize> ReadJump(std::string_view text);
// A position, or a bank file and a position in it: "5", "round1.an1:5".
[[nodiscard]] std::optional<std::string> ReadPlace(std::string_view text);

// The words the shell offers for --keep and --strength.
std::vector<std::string> KeepWordList();
std::vector<std::string> StrengthWords();
std::vector<std::string> JumpWords();

inline constexpr ValueType<std::string> kAnyText{"a text", ReadText};
inline constexpr ValueType<std::string> kBankFile{"a bank file", ReadText, Completion::BankFiles};
inline constexpr ValueType<std::string> kWrittenFile{"a file name", ReadText, Completion::Files};
inline constexpr ValueType<std::string> kAnyFile{"a file name", ReadText, Completion::Files};
inline constexpr ValueType<int> kPosition{"a list position from 1 to 128", ReadPosition};
inline constexpr ValueType<std::vector<int>> kPositionList{
    "a comma-separated list of list positions from 1 to 128 (\"5-9\" for a run), each once",
    ReadPositionList};
inline constexpr ValueType<std::vector<int>> kPickList{
    "one to three different list positions from 1 to 128, separated by commas (\"1-3\" for "
    "a run)",
    ReadPickList};
inline constexpr ValueType<int> kPercent{"a whole percent from 0 to 100", ReadPercent};
inline constexpr ValueType<std::uint64_t> kSeedNumber{"a number from 0 to 18446744073709551615",
                                                      ReadSeed};
inline constexpr ValueType<int> kDeviceNumber{"a device number from 1 to 16", ReadDevice};
inline constexpr ValueType<int> kTimeout{"milliseconds from 1 to 60000", ReadTimeout};
inline constexpr ValueType<int> kPause{"milliseconds from 0 to 1000", ReadPause};
inline constexpr ValueType<std::string> kFolderName{"a folder", ReadText, Completion::Files};
inline constexpr ValueType<int> kNoteValue{
    "a note: a number from 0 to 127, or a name from C-2 to G8 (C3 is 60), e.g. F#2 or Bb4",
    ReadNote};
inline constexpr ValueType<int> kVelocityValue{"a velocity from 1 to 127", ReadVelocity};
inline constexpr ValueType<int> kChannelNumber{"a MIDI channel from 1 to 16", ReadChannel};
inline constexpr ValueType<double> kHoldValue{"seconds above 0, up to 60, e.g. 1.5",
                                              ReadHoldSeconds};
inline constexpr ValueType<double> kTailValue{"seconds from 0 to 60, e.g. 1.0", ReadTailSeconds};
std::optional<int> ReadRounds(std::string_view text);
std::optional<double> ReadDistance(std::string_view text);
inline constexpr ValueType<int> kRoundCount{"a number of rounds from 0 to 1000", ReadRounds};
inline constexpr ValueType<double> kDistanceValue{"a distance of 0 or more, e.g. 0.1",
                                                  ReadDistance};
inline constexpr ValueType<KeptParts> kKeepList{
    "a comma-separated list of", ReadKeepList, Completion::WordList, KeepWordList, KeepListRefusal};
inline constexpr ValueType<ParameterSet> kLockList{
    "a comma-separated list of parameter names as `an1x-breed show` prints them (\"Scene 1 VCF "
    "Cutoff,Portamento Time\")",
    ReadLockList, Completion::Nothing, nullptr, LockListRefusal};
inline constexpr ValueType<MutationStrength> kStrengthName{"", ReadStrength, Completion::Words,
                                                           StrengthWords};
inline constexpr ValueType<JumpSize> kJumpName{"", ReadJump, Completion::Words, JumpWords};
inline constexpr ValueType<std::string> kPlace{
    "a list position from 1 to 128, or FILE:POS for one in another bank", ReadPlace};

} // namespace an1x::cli
