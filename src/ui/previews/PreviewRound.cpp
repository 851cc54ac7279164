/*
 * Turns a bank's slots into cache keys, reads the previews stored under them, analyses those
 * together and puts the results into words for lists, tooltips and the sound page. PreviewKeys
 * needs the bank; ReadRound works from the keys, folder and settings alone, so it can run on
 * another thread. Keys, previews and analyses share the slot as their index, and the text
 * functions look a slot up through Has and AnalysisOf, which also answer for slots out of range.
 */
#include "ui/previews/PreviewRound.h"

#include "bank/BankFormat.h"
#include "bank/HeldSounds.h"
#include "preview/PreviewCache.h"

#include <QStringList>
#include <cmath>
#include <utility>

namespace an1x::ui {
namespace {

// The mark of a sound with a preview: a note.
const QString kPreviewMark = QStringLiteral("\u266a");

QStringList FlagWords(const preview::PreviewFlags& flags) {
    QStringList words;
    if (flags.silent)
        words << QStringLiteral("silent");
    if (flags.clipped)
        words << QStringLiteral("clipped");
    if (flags.sounding)
        words << QStringLiteral("sounding");
    if (flags.offPitch)
        words << QStringLiteral("off pitch");
    // `like` counts from 0 and the user from 1: a value of 2 reads "sounds like 3".
    if (flags.like)
        words << QStringLiteral("sounds like %1").arg(*flags.like + 1);
    return words;
}

// One decimal, so -14.26 in LUFS gives "-14.3 LUFS"; an infinite or undefined measure reads
// "none".
QString Decibels(double value, const char* unit) {
    return std::isfinite(value) ? QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(unit)
                                : QStringLiteral("none");
}

} // namespace

// The sign is tested before the cast, since -1 as a std::size_t would be a huge index. A
// default-made round has no previews and answers false.
bool PreviewRound::Has(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < previews.size() &&
           previews[static_cast<std::size_t>(slot)] != nullptr;
}

// Points into this round, so the pointer lasts only as long as the round and its analyses stay
// unchanged.
const preview::Analysis* PreviewRound::AnalysisOf(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= analysis.analyses.size())
        return nullptr;
    const auto& found = analysis.analyses[static_cast<std::size_t>(slot)];
    return found ? &*found : nullptr;
}

std::vector<int> PreviewRound::Duds() const {
    std::vector<int> duds;
    for (int slot = 0; static_cast<std::size_t>(slot) < analysis.analyses.size(); ++slot) {
        const preview::Analysis* found = AnalysisOf(slot);
        // Still sounding or off pitch alone doesn't make a dud. `like` is tested with has_value,
        // as its value may be 0, the first slot.
        if (found != nullptr &&
            (found->flags.silent || found->flags.clipped || found->flags.like.has_value()))
            duds.push_back(slot);
    }
    return duds;
}

std::vector<std::string> PreviewKeys(const CAN1xEditDoc& bank,
                                     const preview::RecordingSettings& settings) {
    std::vector<std::string> keys(bankfile::kSlotCount);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        if (HoldsSound(bank, slot))
            keys[static_cast<std::size_t>(slot)] = preview::PreviewKey(bank.Sound(slot), settings);
    return keys;
}

PreviewRound ReadRound(const std::string& folder, std::vector<std::string> keys,
                       const preview::RecordingSettings& settings) {
    PreviewRound round;
    round.keys = std::move(keys);
    round.previews.resize(round.keys.size());
    // Without a folder no cache is opened: the previews stay null, but the round still carries its
    // keys and an analysis.
    if (!folder.empty()) {
        const preview::PreviewCache cache(folder);
        for (std::size_t slot = 0; slot < round.keys.size(); ++slot)
            if (!round.keys[slot].empty())
                if (auto found = cache.Find(round.keys[slot]))
                    round.previews[slot] = std::make_shared<const preview::Preview>(*found);
    }
    // Must follow the last read, because `like` compares a sound with others of the round.
    round.analysis = preview::AnalyseRound(round.previews, settings);
    return round;
}

// A silent preview that sounds like slot 2 gives the note mark followed by "S=3"; one without an
// analysis gives the mark alone.
QString PreviewNote(const PreviewRound& round, int slot) {
    if (!round.Has(slot))
        return QString();
    QString note = kPreviewMark;
    const preview::Analysis* found = round.AnalysisOf(slot);
    if (found == nullptr)
        return note;
    const preview::PreviewFlags& flags = found->flags;
    for (const auto& [on, letter] :
         {std::pair{flags.silent, u'S'}, std::pair{flags.clipped, u'C'},
          std::pair{flags.sounding, u'R'}, std::pair{flags.offPitch, u'P'}})
        if (on)
            note += QChar(letter);
    if (flags.like)
        note += QStringLiteral("=%1").arg(*flags.like + 1);
    return note;
}

QString PreviewFlagWords(const PreviewRound& round, int slot) {
    const preview::Analysis* found = round.AnalysisOf(slot);
    return found != nullptr ? FlagWords(found->flags).join(u", ") : QString();
}

QString PreviewFigures(const PreviewRound& round, int slot) {
    const preview::Analysis* found = round.AnalysisOf(slot);
    if (found == nullptr)
        return QStringLiteral("No preview recorded.");
    QStringList parts;
    parts << QStringLiteral("Loudness %1").arg(Decibels(found->loudnessLufs, "LUFS"))
          << QStringLiteral("true peak %1").arg(Decibels(found->truePeakDbtp, "dBTP"))
          << (found->pitchHz ? QStringLiteral("pitch %1 Hz").arg(*found->pitchHz, 0, 'f', 1)
                             : QStringLiteral("no steady pitch"))
          << QStringLiteral("brightness %1 Hz").arg(found->brightnessHz, 0, 'f', 0);
    QString text = parts.join(u", ") + QLatin1Char('.');
    // The second sentence is added only when a flag is set, so an unflagged sound ends after its
    // brightness.
    if (const QStringList words = FlagWords(found->flags); !words.isEmpty())
        text += QStringLiteral(" Flags: ") + words.join(u", ") + QLatin1Char('.');
    return text;
}

} // namespace an1x::ui
