#pragma once

#include "preview/Analysis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace an1x::preview {

// One line of previews.csv: a position of the bank, its sound's name, its
// figures, and the position it sounds like.
struct PreviewsCsvRow {
    int position = 0;
    std::string name;
    const Analysis* analysis = nullptr;
    std::optional<int> likePosition;
};

// "position,name,loudness_lufs,true_peak_dbtp,pitch_hz,brightness_hz,flags"
std::string PreviewsCsvHeader();

// The row's line, without the line end: figures with a decimal point
// whatever the locale, an empty field for a figure that has no value (no
// pitch, the loudness of silence), a name quoted where it needs to be.
std::string PreviewsCsvLine(const PreviewsCsvRow& row);

// The whole of previews.csv: the header and a line for each row, each
// ended by a line feed.
std::string PreviewsCsvText(const std::vector<PreviewsCsvRow>& rows);

// The flags as written in previews.csv: a space-separated subset of
// "silent clipped sounding off-pitch like:N", N the position.
std::string FlagsText(const PreviewFlags& flags, std::optional<int> likePosition);

// "NNN Name.flac": the position in three digits and the name made safe for
// every file system (no characters that Windows refuses, no trailing dots
// or spaces).
std::string PreviewFileName(int position, std::string_view name);

} // namespace an1x::preview
