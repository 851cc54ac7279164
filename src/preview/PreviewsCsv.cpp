/*
 * Builds the text of previews.csv and the names of the preview files. The whole text is the header
 * and one line per row, each line putting its figures and flags through helpers that leave an
 * empty field where there is no value. Every line has the header's seven fields, with or without
 * an analysis.
 */
#include "preview/PreviewsCsv.h"

#include "bank/CsvField.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace an1x::preview {
namespace {

// A figure with `decimals` places and a decimal point whatever the locale;
// nothing for a figure that has no value.
std::string Figure(std::optional<double> value, int decimals) {
    // Infinities and NaN also give an empty field.
    if (!value || !std::isfinite(*value))
        return {};
    char text[64];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), *value, std::chars_format::fixed, decimals);
    // For example, -0.04 to one place is written "-0.0" and ends as "0.0".
    std::string figure(text, written.ptr);
    // A figure that rounds to nought has no sign.
    if (figure.front() == '-' && figure.find_first_not_of("-0.") == std::string::npos)
        figure.erase(0, 1);
    return figure;
}

// Judges single bytes, so a character of two bytes in UTF-8 becomes two underscores. The argument
// must be unsigned, or bytes from 0x80 up could count as negative.
bool RefusedInFileNames(unsigned char c) {
    return c < 0x20 || c >= 0x7F ||
           std::string_view("<>:\"/\\|?*").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string PreviewsCsvHeader() {
    return "position,name,loudness_lufs,true_peak_dbtp,pitch_hz,brightness_hz,flags";
}

std::string FlagsText(const PreviewFlags& flags, std::optional<int> likePosition) {
    std::string text;
    const auto add = [&text](const std::string& flag) { text += text.empty() ? flag : " " + flag; };
    if (flags.silent)
        add("silent");
    if (flags.clipped)
        add("clipped");
    if (flags.sounding)
        add("sounding");
    if (flags.offPitch)
        add("off-pitch");
    // The number is the caller's position, not flags.like, which AnalyseRound fills with an index
    // into its round.
    if (likePosition)
        add("like:" + std::to_string(*likePosition));
    return text;
}

std::string PreviewsCsvLine(const PreviewsCsvRow& row) {
    std::string line = std::to_string(row.position) + "," + CsvField(row.name) + ",";
    if (const Analysis* analysis = row.analysis) {
        line += Figure(analysis->loudnessLufs, 1) + "," + Figure(analysis->truePeakDbtp, 1) + "," +
                Figure(analysis->pitchHz, 1) + "," + Figure(analysis->brightnessHz, 0) + "," +
                CsvField(FlagsText(analysis->flags, row.likePosition));
    } else {
        // The line already ends in a comma after the name, so four more make the five empty
        // fields.
        line += ",,,,";
    }
    return line;
}

std::string PreviewsCsvText(const std::vector<PreviewsCsvRow>& rows) {
    std::string text = PreviewsCsvHeader() + "\n";
    for (const PreviewsCsvRow& row : rows)
        text += PreviewsCsvLine(row) + "\n";
    return text;
}

std::string PreviewFileName(int position, std::string_view name) {
    std::string safe;
    for (const char c : name)
        safe += RefusedInFileNames(static_cast<unsigned char>(c)) ? '_' : c;
    // Windows drops trailing dots and spaces from a name.
    while (!safe.empty() && (safe.back() == ' ' || safe.back() == '.'))
        safe.pop_back();
    char number[16];
    // Three digits are the least, not the most: 7 gives "007" and 1000 stays "1000". Position 7
    // with the name "Pad/1. " becomes "007 Pad_1.flac", and with nothing left of the name
    // "007.flac".
    std::snprintf(number, sizeof number, "%03d", position);
    return std::string(number) + (safe.empty() ? "" : " " + safe) + ".flac";
}

} // namespace an1x::preview
