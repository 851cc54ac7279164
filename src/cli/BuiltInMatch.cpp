/*
 * Searches for sounds near a target, starting from a bank, and writes the nearest ones as a new
 * bank with an optional CSV report. RunMatch loads both inputs, gathers the settings from the
 * call, and lets the search run with the synth and the preview cache. While it runs, two callbacks
 * share the time left, so that each finished round prints one line of figures. The output bank is
 * written before the report, and a search that failed partway still has its finds saved before the
 * error is returned.
 */
#include "audio/CachedPreviews.h"
#include "bank/AtomicFile.h"
#include "bank/CsvField.h"
#include "cli/Arguments.h"
#include "cli/AudioCommands.h"
#include "cli/BreedCommands.h"
#include "cli/BreedTool.h"
#include "cli/Console.h"
#include "cli/InputFiles.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "cli/QuotedText.h"
#include "cli/SynthOnDemand.h"
#include "cli/Utf8Path.h"
#include "match/MatchSearch.h"
#include "match/NearestBank.h"
#include "preview/PreviewCache.h"
#include "sound/SoundView.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace an1x::cli {
namespace {

// Four decimals, so 0.56789 becomes "0.5679"; snprintf cuts off a longer text rather than
// overrunning the buffer.
std::string Figure(double distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", distance);
    return text;
}

// Rounds before choosing the form, so 59.6 seconds reads "1 min 0 s" and never "60 s"; 125.2 reads
// "2 min 5 s".
std::string TimeText(double seconds) {
    const long whole = std::lround(seconds);
    if (whole < 60)
        return std::to_string(whole) + " s";
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

// Drops the trailing spaces; a name of spaces alone becomes empty, because npos + 1 wraps to 0.
std::string NameOf(const SoundCopy& sound) {
    std::string name = sound::SoundView(sound.sound, sound.supplement).Name();
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// Lines follow the order of `best`, numbered from 1. Only the name goes through CsvField, as the
// other fields are plain numbers.
std::string MatchReportText(const std::vector<match::Found>& best) {
    std::string text = "position,name,distance,round\n";
    for (std::size_t i = 0; i < best.size(); ++i)
        text += std::to_string(i + 1) + ',' + CsvField(NameOf(best[i].sound)) + ',' +
                Figure(best[i].distance) + ',' + std::to_string(best[i].round) + '\n';
    return text;
}

int MatchError(std::ostream& err, const std::string& problem) {
    err << "an1x-breed: " << problem << '\n';
    return kExitFileError;
}

} // namespace

// The exit code is success only if the search did not fail and each requested file was written.
int RunMatch(const ParsedCall& call, Console& console) {
    std::ostream& err = console.Err();
    const std::string targetText = *call.Get(kTarget);
    match::Target target;
    if (std::string reason; !match::LoadTarget(PathFromUtf8(targetText), target, reason))
        return FileError(err, ShownName(targetText), reason);
    const std::string bankText = *call.Get(kBank);
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !LoadInput(*bank, bankText, console, reason))
        return FileError(err, InputName(bankText), reason);
    TellIfForeign(*bank, bankText, console);
    const std::filesystem::path cacheFolder = preview::DefaultCacheFolder();
    if (cacheFolder.empty())
        return MatchError(err, "there is no cache folder for the previews (HOME is not set)");

    // Rounds keep the default of MatchSettings unless the call gives a number, while `until` stays
    // unset without its option.
    match::MatchSettings settings;
    settings.rounds = call.Get(kRounds, settings.rounds);
    settings.until = call.Get(kUntil);
    preview::RecordingSettings defaults;
    // The target's note is the default for recording, which is why the target must be loaded
    // before these settings are made.
    defaults.note = target.note;
    settings.recording = RecordingSettingsOf(call, defaults);
    settings.options = BreedingOptionsOf(call);
    settings.controls = {.adjustPitch = !call.Has(kNoPitch),
                         .jump = call.Get(kJump, JumpSize::Normal)};
    // The fallback is a fixed value, so calls without a seed all start from the same one.
    settings.seed = call.Get(kSeed, RandomSource::kDefaultStartValue);

    const preview::PreviewCache cache(cacheFolder);
    audio::CachedPreviews store(cache);
    SynthOnDemand synth(call, SynthAddressOf(call));
    match::MatchSearch search(synth, store, target, settings);
    // Set by the progress callback and printed by the round callback. Both capture locals by
    // reference, so these must live until Run returns.
    double secondsLeft = 0.0;
    match::MatchCalls calls;
    calls.progress = [&](const match::MatchProgress& progress) {
        secondsLeft = progress.secondsLeft;
    };
    calls.roundDone = [&](const match::RoundFigures& figures, const std::vector<match::Found>&) {
        err << "an1x-breed: round " << figures.round << " of " << settings.rounds << ": nearest "
            << Figure(figures.best) << ", median " << Figure(figures.median);
        // The last round has nothing left to wait for: with 5 rounds, only rounds 1 to 4 show a
        // time.
        if (figures.round < settings.rounds)
            err << ", about " << TimeText(secondsLeft) << " left";
        err << '\n';
    };
    const match::MatchReport report = search.Run(*bank, calls);
    // Without a single find there is no bank to write, so neither OUT nor the report is touched.
    if (report.best.empty())
        return MatchError(err, "matching stopped: " + report.reason);

    const std::string output = *call.Get(kOutput);
    // A code other than 0 is a failure already reported, and it ends the call before the report is
    // written.
    if (const int code = WriteOutput(*match::NearestBank(*bank, report.best), call,
                                     OutputName(output), {}, console))
        return code;
    if (const std::optional<std::string> path = call.Get(kReport)) {
        const std::string text = MatchReportText(report.best);
        std::string reason;
        if (!WriteFileAtomically(PathFromUtf8(*path),
                                 {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                 reason))
            return WriteError(err, OutputName(*path), reason);
    }
    // Comes last, so that the files hold the finds of the stopped search, yet the caller still
    // gets a failing exit code.
    if (report.outcome == match::MatchOutcome::Failed)
        return MatchError(err, "matching stopped: " + report.reason + " (the nearest sounds " +
                                   "found so far are written)");
    return kExitSuccess;
}

} // namespace an1x::cli
