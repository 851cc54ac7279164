/*
 * Loads and saves the preview settings as one flat set of named values in a QSettings store, and
 * compares two of them. Reading starts from a default-constructed PreviewSettings and replaces its
 * numbers one by one through ReadNumber, which keeps them in range, and its port names through
 * ReadText. Writing uses the same names, so a new setting needs its name, its read, its write and
 * its place in the comparison.
 */
#include "ui/shared/PreviewSettings.h"

#include <QSettings>
#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>

namespace an1x::ui {
namespace {

// These names are what the store holds: after a change to one, values saved under the old name are
// no longer found and the default is read instead.
constexpr char kInputValue[] = "AudioInput";
constexpr char kFirstChannelValue[] = "AudioFirstInputChannel";
constexpr char kChannelsValue[] = "AudioInputChannels";
constexpr char kOutputValue[] = "AudioOutput";
constexpr char kNoteChannelValue[] = "MidiNoteChannel";
constexpr char kNoteValue[] = "PreviewNote";
constexpr char kVelocityValue[] = "PreviewVelocity";
constexpr char kHoldValue[] = "PreviewHoldSeconds";
constexpr char kTailValue[] = "PreviewTailSeconds";
constexpr char kCacheLimitValue[] = "PreviewCacheLimitMB";

// The highest input channel offered; devices with more are rare.
constexpr int kHighestInputChannel = 64;

// The fallback and both limits must have the same type, which also decides whether the stored
// value is read as a double or an int.
template <typename Number>
Number ReadNumber(QSettings& settings, const char* name, Number fallback, Number lowest,
                  Number highest) {
    bool ok = false;
    const QVariant stored = settings.value(QLatin1String(name));
    Number value{};
    if constexpr (std::is_floating_point_v<Number>)
        value = stored.toDouble(&ok);
    else
        value = stored.toInt(&ok);
    // With velocity limits of 1 and 127, a stored 200 reads as 127 and a stored 0 as 1, while text
    // that is no number gives the fallback, which is not clamped.
    return ok ? std::clamp(value, lowest, highest) : fallback;
}

// A missing value, or one stored as another type such as a list, gives an empty string.
std::string ReadText(QSettings& settings, const char* name) {
    const QVariant text = settings.value(QLatin1String(name));
    return text.typeId() == QMetaType::QString ? text.toString().toStdString() : std::string();
}

} // namespace

// Compares field by field through tuples of references, so a field left out of them could change
// without the two settings counting as different.
bool operator==(const PreviewSettings& a, const PreviewSettings& b) {
    const auto audio = [](const audio::AudioSettings& s) {
        return std::tie(s.input, s.firstInputChannel, s.inputChannels, s.output, s.noteChannel);
    };
    const auto note = [](const preview::RecordingSettings& s) {
        return std::tie(s.note, s.velocity, s.holdSeconds, s.tailSeconds);
    };
    return audio(a.audio) == audio(b.audio) && note(a.recording) == note(b.recording) &&
           a.cacheLimitMb == b.cacheLimitMb;
}

PreviewSettings ReadPreviewSettings(QSettings& settings) {
    PreviewSettings preview;
    audio::AudioSettings& a = preview.audio;
    a.input = ReadText(settings, kInputValue);
    a.output = ReadText(settings, kOutputValue);
    a.firstInputChannel =
        ReadNumber(settings, kFirstChannelValue, a.firstInputChannel, 1, kHighestInputChannel);
    a.inputChannels =
        ReadNumber(settings, kChannelsValue, a.inputChannels, 1, audio::kMostInputChannels);
    a.noteChannel = ReadNumber(settings, kNoteChannelValue, a.noteChannel, audio::kFirstNoteChannel,
                               audio::kLastNoteChannel);
    preview::RecordingSettings& r = preview.recording;
    r.note = ReadNumber(settings, kNoteValue, r.note, kLowestNote, kHighestNote);
    r.velocity =
        ReadNumber(settings, kVelocityValue, r.velocity, kLowestVelocity, kHighestVelocity);
    r.holdSeconds =
        ReadNumber(settings, kHoldValue, r.holdSeconds, kShortestSeconds, kLongestSeconds);
    r.tailSeconds =
        ReadNumber(settings, kTailValue, r.tailSeconds, kShortestSeconds, kLongestSeconds);
    preview.cacheLimitMb = ReadNumber(settings, kCacheLimitValue, preview.cacheLimitMb,
                                      kSmallestCacheMb, kLargestCacheMb);
    return preview;
}

// Numbers go out unchecked; the limits are applied when they are read back.
bool WritePreviewSettings(QSettings& settings, const PreviewSettings& preview) {
    const audio::AudioSettings& a = preview.audio;
    settings.setValue(QLatin1String(kInputValue), QString::fromStdString(a.input));
    settings.setValue(QLatin1String(kFirstChannelValue), a.firstInputChannel);
    settings.setValue(QLatin1String(kChannelsValue), a.inputChannels);
    settings.setValue(QLatin1String(kOutputValue), QString::fromStdString(a.output));
    settings.setValue(QLatin1String(kNoteChannelValue), a.noteChannel);
    const preview::RecordingSettings& r = preview.recording;
    settings.setValue(QLatin1String(kNoteValue), r.note);
    settings.setValue(QLatin1String(kVelocityValue), r.velocity);
    settings.setValue(QLatin1String(kHoldValue), r.holdSeconds);
    settings.setValue(QLatin1String(kTailValue), r.tailSeconds);
    settings.setValue(QLatin1String(kCacheLimitValue), preview.cacheLimitMb);
    // setValue may only change the copy in memory, so the store is synced before its status can
    // tell whether the write worked.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace an1x::ui
