/*
 * Lists the computer's audio ports, and records previews of a bank's sounds into a folder as FLAC
 * files with a CSV of their analysis. RunRecord prepares the bank, the folder, the cache and the
 * synth, then hands control to the recording loop, which calls back for each preview. That
 * callback writes the sound file and collects an entry; only after the loop ends are the entries
 * sorted and analysed together for the CSV. The port list goes to standard output, while progress,
 * summaries and failures go to the error stream.
 */
#include "audio/AudioPorts.h"
#include "audio/CachedPreviews.h"
#include "audio/RecordingLoop.h"
#include "audio/SynthPlayer.h"
#include "bank/AtomicFile.h"
#include "cli/Arguments.h"
#include "cli/AudioCommands.h"
#include "cli/BreedTool.h"
#include "cli/Console.h"
#include "cli/InputFiles.h"
#include "cli/MidiCommands.h"
#include "cli/MidiSystem.h"
#include "cli/Output.h"
#include "cli/ParsedCall.h"
#include "cli/QuotedText.h"
#include "cli/SynthOnDemand.h"
#include "cli/Utf8Path.h"
#include "midi/MidiTiming.h"
#include "preview/PreviewFile.h"
#include "preview/PreviewsCsv.h"
#include "preview/Round.h"
#include "sound/SoundView.h"
#include "sysex/SysexFormat.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

namespace an1x::cli {
namespace {

// Returns the exit code as well as printing, so that a caller can report and leave in one
// statement.
int AudioError(std::ostream& err, const std::string& problem) {
    err << "an1x-breed: " << problem << '\n';
    return kExitFileError;
}

// A position's preview, as written to FOLDER.
struct Written {
    // Counted from 0; file names, messages and the CSV show slot + 1.
    int slot = 0;
    std::string name;
    // Shared, so that the analysis of the round can hold the same recording without copying it.
    // Never null here, since a slot without a preview gets no entry.
    preview::SharedPreview heard;
};

// The analyses come back in the order of `written`, one for each entry, so both are read with the
// same index. A `like` flag is such an index too, not a position: if it is 2 and written[2] has
// slot 9, the line names position 10.
std::string CsvText(const std::vector<Written>& written,
                    const preview::RecordingSettings& settings) {
    std::vector<preview::SharedPreview> previews;
    for (const Written& one : written)
        previews.push_back(one.heard);
    const preview::RoundAnalysis round = preview::AnalyseRound(previews, settings);
    std::string text = preview::PreviewsCsvHeader() + '\n';
    for (std::size_t i = 0; i < written.size(); ++i) {
        const preview::Analysis& analysis = *round.analyses[i];
        std::optional<int> like;
        if (analysis.flags.like)
            like = written[static_cast<std::size_t>(*analysis.flags.like)].slot + 1;
        text += preview::PreviewsCsvLine({written[i].slot + 1, written[i].name, &analysis, like}) +
                '\n';
    }
    return text;
}

// Turns list positions into slots counted from 0, in the order given: positions 5 and 3 become
// slots 4 and 2. Without the option, every slot of the bank is taken.
std::vector<int> ChosenSlots(const ParsedCall& call) {
    std::vector<int> slots;
    if (const std::optional<std::vector<int>> positions = call.Get(kSlots)) {
        for (const int position : *positions)
            slots.push_back(position - 1);
        return slots;
    }
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        slots.push_back(slot);
    return slots;
}

// With 3 recorded, 2 cached and 4 empty this gives "recorded 3, 2 from the cache; 4 positions hold
// no sound". The last part is dropped when no position was empty.
std::string Summary(const audio::RecordingReport& report) {
    std::string text = "recorded " + std::to_string(report.recorded.size()) + ", " +
                       std::to_string(report.cached.size()) + " from the cache";
    if (!report.empty.empty())
        text += "; " + std::to_string(report.empty.size()) + " positions hold no sound";
    return text;
}

} // namespace

// Finding no ports is not a failure: the heading is followed by "(none)" and the call still
// succeeds.
int RunAudioPorts(const ParsedCall&, Console& console) {
    for (const auto& [heading, direction] :
         {std::pair{"Audio inputs:", audio::Direction::Input},
          std::pair{"Audio outputs:", audio::Direction::Output}}) {
        console.Out() << heading << '\n';
        const std::vector<audio::AudioPort> ports = audio::ListAudioPorts(direction);
        for (const audio::AudioPort& port : ports)
            console.Out() << "  " << port.name << '\n';
        if (ports.empty())
            console.Out() << "  (none)\n";
    }
    return kExitSuccess;
}

// A run that stops midway keeps what it has: the previews already written stay, the CSV is made
// for them, and the exit code still tells of the failure.
int RunRecord(const ParsedCall& call, Console& console) {
    std::ostream& err = console.Err();
    const std::string path = *call.Get(kBank);
    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !LoadInput(*bank, path, console, reason))
        return FileError(err, InputName(path), reason);
    const std::string folderText = *call.Get(kPreviewFolder);
    const std::filesystem::path folder = PathFromUtf8(folderText);
    // create_directories also returns false for a folder that already exists, so only false
    // together with an error code counts as a failure.
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error)
        return AudioError(err, "the folder " + ShownName(folderText) +
                                   " cannot be made: " + error.message());
    const std::filesystem::path cacheFolder = preview::DefaultCacheFolder();
    if (cacheFolder.empty())
        return AudioError(err, "there is no cache folder for the previews (HOME is not set)");

    const preview::RecordingSettings settings = RecordingSettingsOf(call);
    const preview::PreviewCache cache(cacheFolder);
    audio::CachedPreviews store(cache);
    SynthOnDemand synth(call, SynthAddressOf(call));
    audio::RecordingLoop loop(synth, store);

    // Both are filled by the callback while the loop runs, and read after it has returned.
    std::vector<Written> written;
    std::string writeFailure;
    // A null `heard` means that the preview must come from the cache, under the key made of the
    // sound and the recording settings. If it isn't there either, the slot gets neither a file nor
    // a CSV line.
    const auto previewed = [&](int slot, const preview::Preview* heard) {
        const sysex::Voice voice{bank->Sound(slot), bank->Supplement(slot)};
        preview::SharedPreview kept;
        if (heard)
            kept = std::make_shared<const preview::Preview>(*heard);
        else if (std::optional<preview::Preview> found =
                     cache.Find(preview::PreviewKey(voice.sound, settings)))
            kept = std::make_shared<const preview::Preview>(std::move(*found));
        if (!kept)
            return;
        // The synth pads a name with spaces to its ten characters.
        std::string name = sound::SoundView(voice.sound, voice.supplement).Name();
        // For "Bell" and six spaces the last other character is at 3, so the text from 4 on goes.
        // For a name of spaces alone, npos + 1 wraps to 0 and the name becomes empty.
        name.erase(name.find_last_not_of(' ') + 1);
        std::string reason;
        const std::string fileName = preview::PreviewFileName(slot + 1, name);
        // The write comes first in the condition, so it is tried for every preview; only the first
        // failure is kept, and it doesn't stop the recording.
        if (!preview::WriteFlacFile(folder / PathFromUtf8(fileName), *kept, reason) &&
            writeFailure.empty())
            writeFailure = ShownName(folderText + "/" + fileName) + ": " + reason;
        // Added even if its file could not be written, so the sound still takes part in the
        // analysis of the round.
        written.push_back({slot, name, std::move(kept)});
    };
    const auto progress = [&err](const audio::RecordingProgress& now) {
        err << "an1x-breed: recorded position " << now.slot + 1 << " (" << now.done << " of "
            << now.total << "), " << std::lround(now.secondsLeft) << " s left\n";
    };
    const std::vector<int> slots = ChosenSlots(call);
    const audio::RecordingReport report =
        loop.Run(*bank, slots, settings, {.progress = progress, .previewed = previewed});

    // With no entries there is nothing to list, so no CSV is written.
    if (report.outcome == audio::RecordingOutcome::Failed && written.empty())
        return AudioError(err, "nothing was recorded: " + report.reason);
    // Positions may be asked for in any order; sorting before CsvText makes the lines ascend by
    // position.
    std::sort(written.begin(), written.end(),
              [](const Written& a, const Written& b) { return a.slot < b.slot; });
    const std::string csv = CsvText(written, settings);
    std::string reason;
    if (!WriteFileAtomically(folder / "previews.csv",
                             {reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()},
                             reason))
        return WriteError(err, ShownName(folderText + "/previews.csv"), reason);
    // Told only after the CSV is written, so that the previews kept from a stopped run have their
    // lines in it.
    if (report.outcome == audio::RecordingOutcome::Failed)
        return AudioError(err, "recording stopped: " + report.reason + " (" + Summary(report) +
                                   ", kept)");
    if (!writeFailure.empty())
        return AudioError(err, "a preview could not be written: " + writeFailure);
    err << "an1x-breed: " << Summary(report) << '\n';
    return kExitSuccess;
}

} // namespace an1x::cli
