/*
 * Turns the words of option values into typed values, or into nothing when a word is not wholly
 * valid. Numbers go through ReadNumber, to which ReadWithin adds inclusive bounds; position lists,
 * places and notes build on these. The readers give no reasons: for the keep and lock lists, a
 * second function parses the refused text again to name the trouble.
 */
#include "cli/ValueTypes.h"

#include "bank/BankFormat.h"
#include "cli/QuotedText.h"
#include "midi/MidiTiming.h"
#include "sysex/VoiceDump.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace an1x::cli {
namespace {

// Takes a number only when it fills the whole text: "12x" stops short of the end, and " 12" and
// "+12" fail at once, since from_chars skips neither spaces nor a plus sign. A number too large
// for the type is refused too, as is "-1" for an unsigned one.
template <typename Number> std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> ReadWithin(std::string_view text, int lowest, int highest) {
    const std::optional<int> value = ReadNumber<int>(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> ReadText(std::string_view text) {
    return std::string(text);
}

std::optional<int> ReadPosition(std::string_view text) {
    return ReadWithin(text, 1, static_cast<int>(bankfile::kSlotCount));
}

// Reads one item a round and keeps the order written: "7,1-3" gives 7, 1, 2, 3. A trailing comma
// leaves an empty item, which ReadPosition refuses, as it does the missing end of "5-"; "5-3"
// fails because a run must not go down.
std::optional<std::vector<int>> ReadPositionList(std::string_view text) {
    std::vector<int> positions;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        const std::optional<int> first = ReadPosition(item.substr(0, dash));
        const std::optional<int> last =
            dash == std::string_view::npos ? first : ReadPosition(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        for (int position = *first; position <= *last; ++position) {
            // A repeat refuses the whole list, even across runs: "1-3,2" fails at the 2.
            if (std::find(positions.begin(), positions.end(), position) != positions.end())
                return std::nullopt;
            positions.push_back(position);
        }
        if (comma == std::string_view::npos)
            return positions;
        text.remove_prefix(comma + 1);
    }
}

std::optional<std::vector<int>> ReadPickList(std::string_view text) {
    std::optional<std::vector<int>> picks = ReadPositionList(text);
    if (!picks || picks->size() > kMaxPicks)
        return std::nullopt;
    return picks;
}

std::optional<int> ReadPercent(std::string_view text) {
    return ReadWithin(text, 0, BreedingOptions::kFullAmount);
}

std::optional<std::uint64_t> ReadSeed(std::string_view text) {
    return ReadNumber<std::uint64_t>(text);
}

std::optional<int> ReadDevice(std::string_view text) {
    const std::optional<int> device = ReadNumber<int>(text);
    if (!device || !sysex::IsValidDevice(*device))
        return std::nullopt;
    return device;
}

std::optional<int> ReadTimeout(std::string_view text) {
    return ReadWithin(text, kMinTimeoutMs, kMaxTimeoutMs);
}

std::optional<int> ReadPause(std::string_view text) {
    return ReadWithin(text, midi::kMinPauseMs, midi::kMaxPauseMs);
}

// Tries a number first, then a name. "F#2" is 5 + 1 + 12 * 4 = 54 and "Bb4" is 11 - 1 + 12 * 6 =
// 82. The limits apply to the finished note, so "G8" (127) passes while "G#8" (128) and "Cb-2"
// (-1) do not.
std::optional<int> ReadNote(std::string_view text) {
    constexpr int kHighestNote = 127;
    if (const std::optional<int> number = ReadNumber<int>(text))
        return *number >= 0 && *number <= kHighestNote ? number : std::nullopt;
    // C D E F G A B, in semitones from C.
    constexpr std::string_view kLetters = "CDEFGAB";
    constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    // C3 is 60: an octave's C is 12 (octave + 2).
    constexpr int kLowestOctave = -2;
    if (text.empty())
        return std::nullopt;
    // toupper is defined only for unsigned char values and EOF, hence the inner cast; "c3" reads
    // as "C3".
    const std::size_t letter =
        kLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    if (letter == std::string_view::npos)
        return std::nullopt;
    int note = kSemitones[letter];
    text.remove_prefix(1);
    // The letter is already gone, so the second "b" of "bb4" is a flat, while "b4" is plain B.
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        note += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    const std::optional<int> octave = ReadNumber<int>(text);
    if (!octave)
        return std::nullopt;
    note += 12 * (*octave - kLowestOctave);
    if (note < 0 || note > kHighestNote)
        return std::nullopt;
    return note;
}

std::optional<int> ReadVelocity(std::string_view text) {
    return ReadWithin(text, 1, 127);
}

std::optional<int> ReadChannel(std::string_view text) {
    return ReadWithin(text, 1, 16);
}

std::optional<double> ReadHoldSeconds(std::string_view text) {
    const std::optional<double> seconds = ReadNumber<double>(text);
    // from_chars also reads "nan" and "inf"; NaN fails both comparisons and infinity exceeds the
    // upper limit.
    return seconds && *seconds > 0.0 && *seconds <= kMaxNoteSeconds ? seconds : std::nullopt;
}

std::optional<double> ReadTailSeconds(std::string_view text) {
    const std::optional<double> seconds = ReadNumber<double>(text);
    return seconds && *seconds >= 0.0 && *seconds <= kMaxNoteSeconds ? seconds : std::nullopt;
}

std::optional<int> ReadRounds(std::string_view text) {
    const std::optional<int> rounds = ReadNumber<int>(text);
    return rounds && *rounds >= 0 && *rounds <= 1000 ? rounds : std::nullopt;
}

std::optional<double> ReadDistance(std::string_view text) {
    const std::optional<double> distance = ReadNumber<double>(text);
    // With no upper limit here, "inf" would pass the comparison, so isfinite has to refuse it.
    return distance && *distance >= 0.0 && std::isfinite(*distance) ? distance : std::nullopt;
}

std::optional<KeptParts> ReadKeepList(std::string_view text) {
    return ParseKeepList(text);
}

// Tests the words one by one and stops at the first bad one. A trailing comma puts `begin` at the
// end of the text, where the empty word is reported. The result is empty when every word is known.
std::string KeepListRefusal(std::string_view text) {
    for (std::size_t begin = 0;;) {
        const std::size_t comma = std::min(text.find(',', begin), text.size());
        const std::string_view word = text.substr(begin, comma - begin);
        if (text.empty())
            return "the list is empty";
        if (word.empty())
            return "an empty name in " + Quoted(text);
        if (!ParseKeepList(word))
            return "no group or section named " + ShownName(word);
        if (comma == text.size())
            return {};
        begin = comma + 1;
    }
}

std::optional<ParameterSet> ReadLockList(std::string_view text) {
    std::string unknown;
    return ParseLockList(text, unknown);
}

// ReadLockList drops the unknown name, so the list is parsed again to get it. A refusal that
// leaves `unknown` empty is reported as an empty name.
std::string LockListRefusal(std::string_view text) {
    std::string unknown;
    if (ParseLockList(text, unknown))
        return {};
    return unknown.empty() ? "an empty name in " + Quoted(text)
                           : "no parameter named " + Quoted(unknown);
}

std::optional<MutationStrength> ReadStrength(std::string_view text) {
    return ParseStrengthName(text);
}

std::optional<JumpSize> ReadJump(std::string_view text) {
    return ParseJumpName(text);
}

// Checks the form but returns the text unsplit. The last colon divides it, so a file name may hold
// colons itself, as in "C:\a.an1:5"; ":5" is refused for want of a file.
std::optional<std::string> ReadPlace(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    const std::string_view position =
        colon == std::string_view::npos ? text : text.substr(colon + 1);
    if (!ReadPosition(position) || colon == 0)
        return std::nullopt;
    return std::string(text);
}

std::vector<std::string> KeepWordList() {
    std::istringstream words(KeepWords(" "));
    std::vector<std::string> list;
    for (std::string word; words >> word;)
        list.push_back(word);
    return list;
}

// Built from kJumpSizes, so a size added there is offered too.
std::vector<std::string> JumpWords() {
    std::vector<std::string> words;
    for (const JumpSize jump : kJumpSizes)
        words.emplace_back(JumpName(jump));
    return words;
}

std::vector<std::string> StrengthWords() {
    std::vector<std::string> words;
    for (const NamedStrength& named : kNamedStrengths)
        words.emplace_back(named.name);
    return words;
}

} // namespace an1x::cli
