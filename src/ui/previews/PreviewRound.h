#pragma once

#include "bank/CAN1xEditDoc.h"
#include "preview/Preview.h"
#include "preview/RecordingSettings.h"
#include "preview/Round.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace an1x::ui {

// The previews of one bank's sounds that the cache holds, analysed as one
// round: an entry for each slot, empty where the slot holds no sound or
// has no preview.
struct PreviewRound {
    // Each slot's cache key; empty where the slot holds no sound.
    std::vector<std::string> keys;
    std::vector<preview::SharedPreview> previews;
    preview::RoundAnalysis analysis;

    bool Has(int slot) const;
    const preview::Analysis* AnalysisOf(int slot) const;
    // The slots whose previews are silent, clipped or sound like an
    // earlier one's: the ones "Mark duds to drop" marks.
    std::vector<int> Duds() const;
};

// The cache key of each slot of `bank` recorded with `settings`.
std::vector<std::string> PreviewKeys(const CAN1xEditDoc& bank,
                                     const preview::RecordingSettings& settings);

// Reads the previews of `keys` from the cache in `folder` and analyses
// them: what a worker thread does, touching nothing else.
PreviewRound ReadRound(const std::string& folder, std::vector<std::string> keys,
                       const preview::RecordingSettings& settings);

// What a list shows after a sound's name, short enough for its narrow
// column: a note mark for a sound with a preview, then a letter for each
// flag (S silent, C clipped, R still sounding at the end of the release,
// P off pitch) and "=N" for one that sounds like the sound at position N,
// counted from 1.
QString PreviewNote(const PreviewRound& round, int slot);
// The same flags in words ("silent, like 3"), for the row's tooltip.
QString PreviewFlagWords(const PreviewRound& round, int slot);
// The same flags in a sentence for the sound page, with the figures.
QString PreviewFigures(const PreviewRound& round, int slot);

} // namespace an1x::ui
