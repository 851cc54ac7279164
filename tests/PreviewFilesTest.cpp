/*
 * Checks how previews are kept on disk and listed: sound to FLAC and back, the key that names a
 * preview, the choice of the cache's folder, its rules for what stays, and the CSV lines and file
 * names. Store puts a preview into a file named after its key and Find brings it back, so the
 * cache tests set up trouble by writing files beside or over the stored ones. Tests that touch
 * files work in a TempDir of their own.
 */
#include "BankFixtures.h"
#include "PreviewFixtures.h"
#include "bank/BankFormat.h"
#include "preview/PreviewCache.h"
#include "preview/PreviewFile.h"
#include "preview/PreviewsCsv.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <sndfile.h>

namespace an1x::test {
namespace {

using namespace preview;
namespace fs = std::filesystem;

// One step of a 24-bit sample.
constexpr float kStep = 1.0f / (1 << 23);

// Compares with the written sample held to -1..1, the range the file can keep. One step of slack
// is needed even at full scale: the largest 24-bit value is 8388607 of 8388608, so 1.0 cannot come
// back exactly. The sizes are asserted first to keep the loop inside both vectors.
void ExpectSameSound(const Preview& read, const Preview& written) {
    EXPECT_EQ(read.sampleRate, written.sampleRate);
    EXPECT_EQ(read.channels, written.channels);
    ASSERT_EQ(read.samples.size(), written.samples.size());
    for (std::size_t i = 0; i < read.samples.size(); ++i)
        ASSERT_NEAR(read.samples[i], std::clamp(written.samples[i], -1.0f, 1.0f), kStep)
            << "sample " << i;
}

// Replaces whatever the file held. Binary mode keeps Windows from putting a carriage return before
// each 0x0A byte, and the unnamed stream closes at the end of the statement, before the function
// returns.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

TEST(PreviewFile, keepsMonoAndStereoAsRecorded) {
    TempDir dir;
    // Tone gives both channels the same samples; the noise draws a new value for each sample, so
    // the channels differ and a swap or a mix-down would show.
    Preview stereo = WithNoise(Tone(Wave::Saw, 220.0, 0.5, 0.5, 44100, 2), -40.0);
    for (const Preview& preview :
         {Tone(Wave::Sine, 440.0, 0.8, 0.5), stereo, Tone(Wave::Square, 100.0, 1.0, 0.2, 96000)}) {
        std::string reason;
        const fs::path path = dir.File("preview.flac");
        ASSERT_TRUE(WriteFlacFile(path, preview, reason)) << reason;
        const auto read = ReadAudioFile(path, reason);
        ASSERT_TRUE(read) << reason;
        ExpectSameSound(*read, preview);
    }
    // All three went to one path, each replacing the last, and no temporary file may remain beside
    // it.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"preview.flac"});
}

TEST(PreviewFile, readsWhatLibsndfileWritesInOtherFormats) {
    TempDir dir;
    const Preview tone = Tone(Wave::Sine, 440.0, 0.5, 0.3, 22050, 2);
    for (const auto& [name, format] :
         std::map<std::string, int>{{"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                    {"a.aiff", SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
                                    {"a.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_24}}) {
        SF_INFO info{0, tone.sampleRate, tone.channels, format, 0, 0};
        SNDFILE* file = sf_open(dir.File(name).string().c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr) << name;
        // The count is in frames, not samples: about 6615 frames of 2 channels hold about 13230
        // samples. Closing the file completes its header, so that has to come before the read.
        sf_writef_float(file, tone.samples.data(), static_cast<sf_count_t>(tone.Frames()));
        sf_close(file);
        std::string reason;
        const auto read = ReadAudioFile(dir.File(name), reason);
        ASSERT_TRUE(read) << name << ": " << reason;
        EXPECT_EQ(read->channels, 2) << name;
        EXPECT_EQ(read->sampleRate, 22050) << name;
        EXPECT_NEAR(static_cast<double>(read->Frames()), static_cast<double>(tone.Frames()), 2048)
            << name;
    }
}

TEST(PreviewFile, refusesWhatHoldsNoSoundOrEndsEarly) {
    std::string reason;
    const auto flac = EncodeFlac(Tone(Wave::Saw, 110.0, 0.5, 1.0), reason);
    ASSERT_TRUE(flac) << reason;
    // This half still begins as a valid FLAC stream, so its early end is all that gives it away.
    const std::vector<std::uint8_t> cut(flac->begin(),
                                        flac->begin() + static_cast<long>(flac->size() / 2));
    const std::vector<std::uint8_t> junk(4000, 0x5A);
    for (const auto& bytes : {cut, junk, std::vector<std::uint8_t>{}}) {
        std::string why;
        EXPECT_FALSE(DecodeAudio(bytes, why));
        EXPECT_FALSE(why.empty());
    }
    TempDir dir;
    EXPECT_FALSE(ReadAudioFile(dir.File("none.flac"), reason));
}

std::array<std::uint8_t, bankfile::kSoundSize> SoundBytes(std::uint8_t fill) {
    std::array<std::uint8_t, bankfile::kSoundSize> sound{};
    sound.fill(fill);
    return sound;
}

TEST(PreviewCacheKey, isTheSameInEveryRunAndChangesWithTheSoundOrTheSettings) {
    const auto sound = SoundBytes(0);
    const RecordingSettings settings;
    // Pinned: a key that moved would lose every preview users have.
    EXPECT_EQ(PreviewKey(sound, settings), "5c560f8b1f0455c5");

    std::vector<std::string> keys{PreviewKey(sound, settings)};
    auto changedByte = sound;
    // The last byte is the one changed, so a key made from only the first part of the sound would
    // fail here.
    changedByte[bankfile::kSoundSize - 1] = 1;
    keys.push_back(PreviewKey(changedByte, settings));
    for (RecordingSettings changed :
         {RecordingSettings{61, 100, 1.5, 1.0}, RecordingSettings{60, 99, 1.5, 1.0},
          RecordingSettings{60, 100, 1.6, 1.0}, RecordingSettings{60, 100, 1.5, 0.5}})
        keys.push_back(PreviewKey(sound, changed));
    // Sorting brings equal keys together, so unique reaches the end only if all six differ.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end());
}

TEST(PreviewCacheFolder, isTheUsersCacheFolderOnEachSystem) {
    struct Case {
        bool windows;
        std::map<std::string, std::string> variables;
        fs::path expected;
    };
    const fs::path below = fs::path("an1x-splicor") / "previews";
    // XDG_CACHE_HOME goes before HOME, and HOME gets .cache added. Each system ignores the other's
    // variables, and without one of its own the answer is an empty path.
    for (const Case& c : std::vector<Case>{
             {false, {{"XDG_CACHE_HOME", "/x/cache"}, {"HOME", "/home/u"}}, "/x/cache" / below},
             {false, {{"HOME", "/home/u"}}, fs::path("/home/u") / ".cache" / below},
             {false, {{"LOCALAPPDATA", "C:/L"}}, fs::path()},
             {true, {{"LOCALAPPDATA", "C:/L"}, {"XDG_CACHE_HOME", "/x"}}, "C:/L" / below},
             {true, {{"HOME", "/home/u"}}, fs::path()},
         }) {
        // Takes the place of the environment, so the result does not depend on the machine that
        // runs the test, and the rules of both systems can be tried on either.
        const auto variable = [&c](const char* name) -> std::optional<fs::path> {
            const auto found = c.variables.find(name);
            return found != c.variables.end() ? std::optional<fs::path>(found->second)
                                              : std::nullopt;
        };
        EXPECT_EQ(CacheFolderFrom(variable, c.windows), c.expected) << c.expected;
    }
}

// A file clock that moves a second at each reading, so that every use is
// later than the one before.
PreviewCache::Clock SteppingClock() {
    // The time lives behind a shared pointer, so copies of the clock go on from one another
    // instead of repeating a time. The first reading is already a second past the start.
    auto now = std::make_shared<fs::file_time_type>(fs::file_time_type::clock::now());
    return [now] { return *now += std::chrono::seconds(1); };
}

TEST(PreviewCache, findsWhatItStoredUnderItsKey) {
    TempDir dir;
    const PreviewCache cache(dir.Path() / "previews");
    const Preview stereo = Tone(Wave::Saw, 220.0, 0.5, 0.5, 44100, 2);
    const std::string key = PreviewKey(SoundBytes(7), RecordingSettings{});
    EXPECT_FALSE(cache.Contains(key));
    EXPECT_FALSE(cache.Find(key));
    std::string reason;
    ASSERT_TRUE(cache.Store(key, stereo, reason)) << reason;
    EXPECT_TRUE(cache.Contains(key));
    const auto found = cache.Find(key);
    ASSERT_TRUE(found);
    ExpectSameSound(*found, stereo);
    EXPECT_EQ(cache.SizeBytes(), fs::file_size(cache.PathOf(key)));
}

TEST(PreviewCache, letsThePreviewsUsedLongestAgoGoFirst) {
    TempDir dir;
    const Preview tone = Tone(Wave::Saw, 220.0, 0.5, 0.3);
    std::string reason;
    const auto bytes = EncodeFlac(tone, reason);
    ASSERT_TRUE(bytes) << reason;
    // Room for exactly three: the same tone is stored under each key, so each preview takes as
    // many bytes as this one.
    const PreviewCache cache(dir.Path(), 3 * bytes->size(), SteppingClock());
    const auto store = [&](const std::string& key) {
        std::string why;
        ASSERT_TRUE(cache.Store(key, tone, why)) << why;
    };
    const std::vector<std::string> keys{"000000000000000a", "000000000000000b", "000000000000000c",
                                        "000000000000000d", "000000000000000e"};
    // Neither a file of another kind nor a write under way counts or goes.
    WriteBytes(dir.File("notes.txt"), {1, 2, 3});
    // As large as a preview: if it counted towards the limit, only two others would fit.
    WriteBytes(dir.File(".000000000000000f.flac.tmp-1"), *bytes);
    store(keys[0]);
    store(keys[1]);
    store(keys[2]);
    // Finding the first key counts as a use, so the one ending in b is now the oldest. Storing d
    // then removes b, storing e removes c, and a, d and e are left. Without this call a would be
    // the first to go.
    EXPECT_TRUE(cache.Find(keys[0]));
    store(keys[3]);
    store(keys[4]);
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{".000000000000000f.flac.tmp-1",
                                                 "000000000000000a.flac", "000000000000000d.flac",
                                                 "000000000000000e.flac", "notes.txt"}));
    EXPECT_EQ(cache.SizeBytes(), 3 * bytes->size());
}

// A program killed while it wrote a preview leaves its temporary file; the
// next store removes one left a day before, but never a write under way or
// a file of another kind.
TEST(PreviewCache, removesTheWritesAStoppedProgramLeftBehind) {
    TempDir dir;
    const PreviewCache cache(dir.Path());
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(25);
    // The first two have the form of a preview's temporary file and, at 25 hours, are old enough
    // to go. The third belongs to another kind of file and the fourth lacks the leading dot, so
    // both stay whatever their age.
    for (const char* name : {".00000000000000aa.flac.tmp-17", ".00000000000000ab.flac.tmp-3",
                             ".notes.txt.tmp-17", "00000000000000ac.flac.tmp-4"}) {
        WriteBytes(dir.File(name), {1, 2, 3});
        // The time is set after the write, because writing would bring it back to now.
        fs::last_write_time(dir.File(name), old);
    }
    WriteBytes(dir.File(".00000000000000ad.flac.tmp-9"), {1, 2, 3});
    std::string reason;
    ASSERT_TRUE(cache.Store("0000000000000001", Tone(Wave::Sine, 440, 0.5, 0.2), reason)) << reason;
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries,
              (std::vector<std::string>{".00000000000000ad.flac.tmp-9", ".notes.txt.tmp-17",
                                        "0000000000000001.flac", "00000000000000ac.flac.tmp-4"}));
}

TEST(PreviewCache, keepsThePreviewJustStoredEvenAloneOverTheLimit) {
    TempDir dir;
    // With a limit of 1 byte no preview fits. The second store still keeps its own file and
    // removes the first, so one preview may go over the limit.
    const PreviewCache cache(dir.Path(), 1, SteppingClock());
    std::string reason;
    ASSERT_TRUE(cache.Store("0000000000000001", Tone(Wave::Sine, 440, 0.5, 0.2), reason));
    ASSERT_TRUE(cache.Store("0000000000000002", Tone(Wave::Sine, 440, 0.5, 0.2), reason));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"0000000000000002.flac"});
}

TEST(PreviewCache, takesADamagedFileForNoPreview) {
    TempDir dir;
    const PreviewCache cache(dir.Path());
    std::string reason;
    const std::string key = "00000000000000aa";
    const auto bytes = EncodeFlac(Tone(Wave::Saw, 220.0, 0.5, 0.5), reason);
    ASSERT_TRUE(bytes) << reason;
    // The cases run from nothing at all to a stream that lacks just its last 1000 bytes, where
    // much of the sound is still there to decode.
    for (const auto& damaged : {std::vector<std::uint8_t>{},
                                std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 100),
                                std::vector<std::uint8_t>(bytes->begin(), bytes->end() - 1000),
                                std::vector<std::uint8_t>(3000, 0xFF)}) {
        WriteBytes(cache.PathOf(key), damaged);
        EXPECT_FALSE(cache.Find(key)) << damaged.size() << " bytes";
        // Asked after Find has failed on the file, so this does not settle what Contains says of a
        // damaged file that has not been looked up yet.
        EXPECT_FALSE(cache.Contains(key)) << damaged.size() << " bytes";
    }
    ASSERT_TRUE(cache.Store(key, Tone(Wave::Saw, 220.0, 0.5, 0.5), reason)) << reason;
    EXPECT_TRUE(cache.Find(key));
}

TEST(PreviewCache, saysWhyWhereItCannotMakeItsFolder) {
    TempDir dir;
    // A plain file sits where the parent folder would be, so no folder can be made below it.
    // Building the cache must still pass; it is Store that reports the failure.
    WriteBytes(dir.File("taken"), {1});
    const PreviewCache cache(dir.File("taken") / "previews");
    std::string reason;
    EXPECT_FALSE(cache.Store("0000000000000001", Tone(Wave::Sine, 440, 0.5, 0.2), reason));
    EXPECT_FALSE(reason.empty());
}

TEST(PreviewsCsv, writesAPreviewsFiguresAndFlags) {
    EXPECT_EQ(PreviewsCsvHeader(),
              "position,name,loudness_lufs,true_peak_dbtp,pitch_hz,brightness_hz,flags");
    Analysis loud;
    loud.loudnessLufs = -14.26;
    loud.truePeakDbtp = -0.04;
    loud.pitchHz = 261.6256;
    loud.brightnessHz = 1834.6;
    loud.flags.clipped = true;
    loud.flags.sounding = true;
    loud.flags.offPitch = true;
    Analysis silent;
    silent.loudnessLufs = -std::numeric_limits<double>::infinity();
    silent.truePeakDbtp = -std::numeric_limits<double>::infinity();
    silent.flags.silent = true;
    Analysis plain;
    plain.loudnessLufs = -23.0;
    plain.truePeakDbtp = -6.5;
    plain.pitchHz = 440.0;
    plain.brightnessHz = 900.4;
    // This index is not what the CSV shows. The line takes the position from its row: like:7 where
    // the row says 7, and no mark where the row has none.
    plain.flags.like = 0;

    struct Case {
        PreviewsCsvRow row;
        std::string line;
    };
    // Rows made field by field: MinGW's GCC 12 takes the names of rows made
    // in braces for uninitialised.
    const auto row = [](int position, const char* name, const Analysis* analysis,
                        std::optional<int> like) {
        PreviewsCsvRow made;
        made.position = position;
        made.name = name;
        made.analysis = analysis;
        made.likePosition = like;
        return made;
    };
    // -14.26 rounds to -14.3 and 1834.6 to 1835, while -0.04 must read 0.0 without a minus sign.
    // Infinite levels and a missing pitch leave their fields empty. A name with a comma and quotes
    // is put in quotes, and its own are doubled.
    for (const Case& c : std::vector<Case>{
             {row(12, "Warm Pad", &loud, std::nullopt),
              "12,Warm Pad,-14.3,0.0,261.6,1835,clipped sounding off-pitch"},
             {row(3, "Hush", &silent, std::nullopt), "3,Hush,,,,0,silent"},
             {row(40, "Lead, \"Hot\"", &plain, 7),
              "40,\"Lead, \"\"Hot\"\"\",-23.0,-6.5,440.0,900,like:7"},
             {row(5, "Nothing", nullptr, std::nullopt), "5,Nothing,,,,,"},
         })
        EXPECT_EQ(PreviewsCsvLine(c.row), c.line);
    // The second row has a likePosition but no analysis, and its flags stay empty all the same.
    EXPECT_EQ(PreviewsCsvText({{1, "One", &plain, std::nullopt}, {2, "Two", nullptr, 1}}),
              PreviewsCsvHeader() + "\n1,One,-23.0,-6.5,440.0,900,\n2,Two,,,,,\n");

    PreviewFlags every;
    every.silent = every.clipped = every.sounding = every.offPitch = true;
    EXPECT_EQ(FlagsText(every, 128), "silent clipped sounding off-pitch like:128");
    EXPECT_EQ(FlagsText(PreviewFlags{}, std::nullopt), "");
}

TEST(PreviewsCsv, namesEachFileSafelyForEveryFileSystem) {
    struct Case {
        int position;
        std::string name;
        std::string file;
    };
    // The position is padded to three digits, so names sort by position up to 999. Characters that
    // some file systems refuse, control characters and the byte beyond ASCII become one underscore
    // each: the five in case 7 give five. Dots and spaces at the end go, as Windows does not keep
    // them, and a name of spaces alone leaves just the number.
    for (const Case& c : std::vector<Case>{
             {1, "Warm Pad", "001 Warm Pad.flac"},
             {128, "A/B:C*D?", "128 A_B_C_D_.flac"},
             {7, "<\\|\">", "007 _____.flac"},
             {9, "End. ", "009 End.flac"},
             {12, "   ", "012.flac"},
             {3, "Tab\tX\x7F\xC3", "003 Tab_X__.flac"},
         })
        EXPECT_EQ(PreviewFileName(c.position, c.name), c.file) << c.name;
}

} // namespace
} // namespace an1x::test
