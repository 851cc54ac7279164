// Previews recorded through a real audio and MIDI stack: a JACK server with
// a dummy sound card, a stand-in synth on it that plays its tone of each
// sound it is sent, an1x-breed record and the recording loop on RtAudio's
// and RtMidi's JACK ports, and the playback heard by a JACK listener. Skips
// where JACK cannot start.

#include "JackListener.h"
#include "JackServer.h"
#include "MemoryStore.h"
#include "StandInTone.h"
#include "SynthStandIn.h"
#include "TestPrograms.h"
#include "audio/AudioPorts.h"
#include "audio/PreviewPlayback.h"
#include "audio/SynthPlayer.h"
#include "midi/RtMidiOutput.h"
#include "preview/Analysis.h"
#include "preview/Fingerprint.h"
#include "preview/PlaybackGain.h"
#include "preview/PreviewFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>

namespace an1x::audio {
namespace {

constexpr int kDevice = 3;
constexpr int kChannel = 2;
constexpr int kRunMs = 120000;
const char* const kStandIn = "an1x-sounding";
const std::string kStandInInput = "JACK: an1x-sounding";
const std::string kStandInMidi = "JACK: an1x-sounding:midi_in";

// Short notes, long enough for the loudness's 400 ms blocks.
const preview::RecordingSettings kNote{
    .note = 60, .velocity = 100, .holdSeconds = 0.5, .tailSeconds = 0.25};
const QStringList kNoteOptions{"--hold", "0.5",       "--tail", "0.25",    "--device",
                               "3",      "--channel", "2",      "--pause", "20"};

const test::StandInTone kPlain{.wave = 0, .cutoff = 100, .volume = 80};

// A bank whose first sounds play `tones` on the stand-in.
std::unique_ptr<CAN1xEditDoc> ToneBank(unsigned seed, const std::vector<test::StandInTone>& tones) {
    auto bank = test::SendableBank(seed);
    for (std::size_t i = 0; i < tones.size(); ++i)
        tones[i].WriteTo(bank->Sound(static_cast<int>(i)), bank->Supplement(static_cast<int>(i)));
    return bank;
}

sysex::Voice VoiceAt(const CAN1xEditDoc& bank, int slot) {
    return {bank.Sound(slot), bank.Supplement(slot)};
}

// How far `heard` is from `render` over the held part of the note (the
// release starts within a JACK period of where the render's does), at the
// alignment that brings them nearest: the energy of the difference over
// that of the render.
double Mismatch(const std::vector<float>& heard, const std::vector<float>& render,
                std::size_t heldFrames) {
    constexpr long kMostLag = 600;
    const auto compared = static_cast<long>(std::min(heldFrames, heard.size())) - kMostLag;
    double best = std::numeric_limits<double>::infinity();
    double energy = 0.0;
    for (long lag = -kMostLag; lag <= kMostLag; ++lag) {
        double difference = 0.0;
        double signal = 0.0;
        for (long n = kMostLag; n < compared; ++n) {
            const long k = n + lag;
            const double wanted = k >= 0 && k < static_cast<long>(render.size()) ? render[k] : 0.0;
            difference += (heard[n] - wanted) * (heard[n] - wanted);
            signal += wanted * wanted;
        }
        if (difference < best) {
            best = difference;
            energy = signal;
        }
    }
    return energy > 0.0 ? best / energy : best;
}

// previews.csv's flags by position.
std::map<int, QString> FlagsByPosition(const QString& csv) {
    QFile file(csv);
    std::map<int, QString> flags;
    if (!file.open(QIODevice::ReadOnly))
        return flags;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1))
        flags[line.section(',', 0, 0).toInt()] = line.section(',', -1);
    return flags;
}

QStringList Previews(const QString& folder) {
    return QDir(folder).entryList({"*.flac"}, QDir::Files, QDir::Name);
}

bool Offers(Direction direction, const std::string& name) {
    const std::vector<AudioPort> ports = ListAudioPorts(direction);
    return std::ranges::any_of(ports, [&name](const AudioPort& port) { return port.name == name; });
}

} // namespace

class JackRecordingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        AN1X_START_JACK(jackd_);
        QVERIFY(dir_.isValid());
        qputenv("XDG_CACHE_HOME", dir_.filePath("cache").toUtf8());
    }

    void cleanup() { test::Interrupt(synth_); }

    void cleanupTestCase() { jackd_.Stop(); }

    // Each preview is the stand-in's tone of its sound, from the onset;
    // the flags say what is wrong with each. A second record of the same
    // sounds plays nothing: it needs no synth at all.
    void recordMatchesTheRenderFlagsWhatIsWrongAndRecordsEachSoundOnce() {
        test::StandInTone silent = kPlain;
        silent.volume = 0;
        test::StandInTone loud = kPlain;
        loud.wave = 1;
        loud.volume = 127;
        test::StandInTone ringing = kPlain;
        ringing.release = 127;
        test::StandInTone octave = kPlain;
        octave.wave = 3;
        octave.coarse = 76;
        octave.attack = 40;
        octave.resonance = 90;
        const auto bank = ToneBank(11, {kPlain, silent, loud, ringing, kPlain, octave});
        const QString bankFile = SaveBank(*bank, "tones.an1");
        StartSynth({});
        const QString folder = dir_.filePath("tones");
        QCOMPARE(Breed(RecordCall(bankFile, folder, 6)), 0);
        QVERIFY2(said_.contains("an1x-breed: recorded 6, 0 from the cache"), qPrintable(said_));

        const QStringList files = Previews(folder);
        QCOMPARE(files.size(), 6);
        const auto held = static_cast<std::size_t>(kNote.holdSeconds * 48000);
        for (int slot = 0; slot < 6; ++slot) {
            std::string reason;
            const std::optional<preview::Preview> heard = preview::ReadAudioFile(
                std::filesystem::path(QDir(folder).filePath(files[slot]).toStdString()), reason);
            QVERIFY2(heard, reason.c_str());
            QCOMPARE(heard->sampleRate, 48000);
            QCOMPARE(heard->Frames(),
                     static_cast<std::size_t>((kNote.holdSeconds + kNote.tailSeconds) * 48000));
            const preview::Preview render = test::RenderStandIn(VoiceAt(*bank, slot), kNote);
            if (slot == 1) {
                QVERIFY(std::ranges::all_of(heard->samples,
                                            [](float sample) { return std::abs(sample) < 1e-3f; }));
                continue;
            }
            const double mismatch = Mismatch(heard->samples, render.samples, held);
            QVERIFY2(mismatch < 1e-4,
                     qPrintable(QString("position %1: %2").arg(slot + 1).arg(mismatch)));
        }
        const std::map<int, QString> flags = FlagsByPosition(QDir(folder).filePath("previews.csv"));
        QCOMPARE(flags.size(), std::size_t{6});
        QCOMPARE(flags.at(1), QString());
        QCOMPARE(flags.at(2), QString("silent"));
        QVERIFY2(flags.at(3).split(' ').contains("clipped"), qPrintable(flags.at(3)));
        QVERIFY2(flags.at(4).split(' ').contains("sounding"), qPrintable(flags.at(4)));
        QVERIFY2(flags.at(5).split(' ').contains("like:1"), qPrintable(flags.at(5)));
        QVERIFY2(!flags.at(6).contains("like") && !flags.at(6).contains("off-pitch"),
                 qPrintable(flags.at(6)));

        test::Interrupt(synth_);
        const QString again = dir_.filePath("tones-again");
        QCOMPARE(Breed(RecordCall(bankFile, again, 6)), 0);
        QVERIFY2(said_.contains("an1x-breed: recorded 0, 6 from the cache"), qPrintable(said_));
        QCOMPARE(Previews(again), files);
        QCOMPARE(FlagsByPosition(QDir(again).filePath("previews.csv")), flags);
    }

    // A stand-in late with its first note makes the server lose a cycle,
    // and the input a part of the note, as a busy machine does: that note
    // is played again, and its preview is the sound's, whole.
    void aNoteTheInputLostPartOfIsPlayedAgain() {
        StartSynth({"--stall-first-note", "200"});
        const auto synth = OpenStandIn();
        QVERIFY(synth);
        std::string reason;
        QVERIFY2(synth->player.Ready(reason), reason.c_str());
        const auto bank = ToneBank(14, {kPlain});
        const std::int64_t gaps = synth->capture.Gaps();
        preview::Preview heard;
        QVERIFY2(synth->player.Play(VoiceAt(*bank, 0), kNote, heard, reason), reason.c_str());
        QVERIFY2(synth->capture.Gaps() > gaps, "the stall lost no input: the test proves nothing");
        const preview::Preview render = test::RenderStandIn(VoiceAt(*bank, 0), kNote);
        const double mismatch = Mismatch(heard.samples, render.samples,
                                         static_cast<std::size_t>(kNote.holdSeconds * 48000));
        QVERIFY2(mismatch < 1e-4, qPrintable(QString::number(mismatch)));
    }

    // Stopped from its progress, the loop keeps what it recorded.
    void aStoppedRunKeepsWhatWasRecorded() {
        StartSynth({});
        const auto synth = OpenStandIn();
        QVERIFY(synth);
        test::MemoryStore store;
        RecordingLoop loop(synth->player, store);
        const auto bank = ToneBank(12, {kPlain, kPlain, kPlain, kPlain});
        const std::vector<int> positions{0, 1, 2, 3};
        const RecordingReport report = loop.Run(*bank, positions, kNote,
                                                {.progress =
                                                     [&loop](const RecordingProgress& now) {
                                                         if (now.done == 2)
                                                             loop.Stop();
                                                     },
                                                 .previewed = {}});
        QCOMPARE(report.outcome, RecordingOutcome::Stopped);
        QCOMPARE(report.recorded, (std::vector<int>{0, 1}));
        QCOMPARE(store.kept.size(), std::size_t{2});
    }

    // The stand-in gone in the middle of a run: a clear word, and what was
    // recorded before stays, in FOLDER and in previews.csv.
    void theSynthGoneMidRunStopsItWithAClearWordAndKeepsTheRest() {
        StartSynth({});
        const auto bank = ToneBank(13, std::vector<test::StandInTone>(8, kPlain));
        const QString bankFile = SaveBank(*bank, "gone.an1");
        const QString folder = dir_.filePath("gone");
        QProcess breed;
        breed.start(AN1X_BREED, RecordCall(bankFile, folder, 8));
        QVERIFY(breed.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Previews(folder).size() >= 2, kRunMs);
        synth_.kill();
        synth_.waitForFinished();
        // The next stand-in takes its name once the server has let it go.
        QTRY_VERIFY_WITH_TIMEOUT(!Offers(Direction::Input, kStandInInput), 10000);
        QVERIFY(breed.waitForFinished(kRunMs));
        const QString said = QString::fromLocal8Bit(breed.readAllStandardError());
        QCOMPARE(breed.exitCode(), 1);
        QVERIFY2(said.contains("recording stopped: position ") &&
                     said.contains("the audio input \"JACK: an1x-sounding\" stopped giving sound"),
                 qPrintable(said));
        const QStringList kept = Previews(folder);
        QVERIFY(kept.size() >= 2 && kept.size() < 8);
        QCOMPARE(FlagsByPosition(QDir(folder).filePath("previews.csv")).size(),
                 static_cast<std::size_t>(kept.size()));
    }

    // Before the first note: an input that is not there, or that gives
    // exact zeros, is a clear word, and nothing reaches the synth.
    void aMissingOrSilentInputIsAClearWordAndNothingIsSent() {
        StartSynth({"--quiet"});
        const auto bank = ToneBank(14, {kPlain});
        const QString bankFile = SaveBank(*bank, "unheard.an1");
        const QString folder = dir_.filePath("unheard");
        QCOMPARE(Breed(RecordCall(bankFile, folder, 1, "no-such-input")), 1);
        QVERIFY2(said_.contains("no audio input has \"no-such-input\" in its name; the audio "
                                "inputs are:\n  JACK: system\n  JACK: an1x-sounding"),
                 qPrintable(said_));
        QCOMPARE(Breed(RecordCall(bankFile, folder, 1)), 1);
        QVERIFY2(said_.contains("the audio input \"JACK: an1x-sounding\" gives nothing at all"),
                 qPrintable(said_));
        QVERIFY(Previews(folder).isEmpty());
        QVERIFY(!synth_.readAllStandardOutput().contains("edit buffer"));
    }

    // A quiet preview played at the matched loudness reaches a JACK input
    // at it, and stops when told.
    void playbackReachesACapturePortAtTheMatchedLoudness() {
        test::JackListener listener("an1x-listener");
        QCOMPARE(QString::fromStdString(listener.Failure()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(Offers(Direction::Output, "JACK: an1x-listener"), 5000);
        preview::Preview quiet{.sampleRate = 48000, .channels = 1, .samples = {}};
        for (int n = 0; n < 3 * 48000; ++n)
            quiet.samples.push_back(
                0.02f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * n / 48000)));
        const double gain = preview::PlaybackGain(preview::Analyse(quiet, kNote));
        PreviewPlayback playback;
        std::string reason;
        QVERIFY2(playback.Open("JACK: an1x-listener", reason), reason.c_str());
        QVERIFY2(playback.Play(quiet, gain, reason), reason.c_str());
        QTRY_VERIFY_WITH_TIMEOUT(!playback.IsPlaying(), 10000);
        const auto loud = [](float sample) { return std::abs(sample) > 1e-3f; };
        // The last of it is in the listener once silence follows it there.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const std::vector<float> heard = listener.Heard();
                const auto last = std::find_if(heard.rbegin(), heard.rend(), loud);
                return last != heard.rend() && last - heard.rbegin() > 4096;
            }(),
            10000);
        std::vector<float> heard = listener.Heard();
        heard.erase(std::find_if(heard.rbegin(), heard.rend(), loud).base(), heard.end());
        heard.erase(heard.begin(), std::ranges::find_if(heard, loud));
        const preview::Analysis played = preview::Analyse(
            {.sampleRate = listener.SampleRate(), .channels = 1, .samples = heard}, kNote);
        QVERIFY2(std::abs(played.loudnessLufs - preview::kPlaybackLufs) < 1.0,
                 qPrintable(QString::number(played.loudnessLufs)));

        // The same key again stops it.
        QVERIFY2(playback.Play(quiet, gain, reason), reason.c_str());
        QVERIFY(playback.IsPlaying());
        playback.Stop();
        QVERIFY(!playback.IsPlaying());
    }

    // match through the real stack: the sounds of a bank of three heard on
    // the stand-in, the one the target was rendered from nearest, OUT and
    // the report in order of distance.
    void matchHearsTheBankOnTheSynthAndWritesItsSoundsNearestFirst() {
        test::StandInTone bright = kPlain;
        bright.wave = 1;
        test::StandInTone dark = bright;
        dark.cutoff = 30;
        test::StandInTone slow = bright;
        slow.attack = 90;
        auto bank = ToneBank(15, {bright, dark, slow});
        for (int slot = 3; slot < 128; ++slot)
            bank->Sound(slot).fill(0);
        const QString bankFile = SaveBank(*bank, "three.an1");
        std::string reason;
        const QString targetFile = dir_.filePath("dark.flac");
        QVERIFY2(preview::WriteFlacFile(targetFile.toStdString(),
                                        test::RenderStandIn(VoiceAt(*bank, 1), kNote), reason),
                 reason.c_str());
        StartSynth({});
        const QString out = dir_.filePath("nearest.an1");
        const QString report = dir_.filePath("nearest.csv");
        QCOMPARE(
            Breed(QStringList{"match", targetFile, bankFile, "-o", out, "--rounds", "0", "--report",
                              report, "--audio-in", "sounding", "--port", "an1x-sounding"} +
                  kNoteOptions),
            0);
        QVERIFY2(said_.contains("an1x-breed: round 0 of 0: nearest "), qPrintable(said_));
        CAN1xEditDoc nearest;
        QCOMPARE(nearest.Load(out.toStdString(), reason), 1);
        QVERIFY(nearest.Sound(0) == bank->Sound(1));
        QVERIFY(nearest.Sound(3) == SoundRecord{});
        QFile csv(report);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString("position,name,distance,round"));
        QVERIFY2(lines[1].startsWith("1,") && lines[1].endsWith(",0"), qPrintable(lines[1]));
        const double first = lines[1].section(',', 2, 2).toDouble();
        QVERIFY2(first < preview::kSoundAlikeDistance, qPrintable(lines[1]));
        QVERIFY(first <= lines[2].section(',', 2, 2).toDouble());
    }

private:
    // The stand-in's MIDI input and audio output, and a player on them.
    struct StandInPath {
        midi::RtMidiOutput output{"an1x-test"};
        AudioCapture capture;
        SynthPlayer player{
            output, capture, {.device = kDevice, .noteChannel = kChannel, .pauseMs = 0}};
    };
    // The path to the stand-in started last, or none (with the test failed)
    // where its ports do not open.
    static std::unique_ptr<StandInPath> OpenStandIn() {
        if (!QTest::qWaitFor([] { return Offers(Direction::Input, kStandInInput); }, 5000)) {
            QTest::qFail("the stand-in's audio output never showed", __FILE__, __LINE__);
            return nullptr;
        }
        auto path = std::make_unique<StandInPath>();
        std::string reason;
        if (const std::string failure = path->output.Open(kStandInMidi); !failure.empty()) {
            QTest::qFail(failure.c_str(), __FILE__, __LINE__);
            return nullptr;
        }
        if (!path->capture.Open(kStandInInput, 1, 1, reason)) {
            QTest::qFail(reason.c_str(), __FILE__, __LINE__);
            return nullptr;
        }
        return path;
    }

    QString SaveBank(CAN1xEditDoc& bank, const char* name) {
        std::string reason;
        const QString path = dir_.filePath(name);
        if (bank.Save(path.toStdString(), reason) != 1)
            qWarning("%s", reason.c_str());
        return path;
    }

    void StartSynth(const QStringList& arguments) {
        const QString failure = test::StartWhenReady(
            synth_, AN1X_SOUNDING_STANDIN,
            QStringList{"--name", kStandIn, "--device", QString::number(kDevice), "--channel",
                        QString::number(kChannel)} +
                arguments);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // an1x-breed record of `bank`'s first `count` positions into `folder`,
    // with the short notes, the stand-in's ports and `input` as the audio
    // input.
    static QStringList RecordCall(const QString& bank, const QString& folder, int count,
                                  const QString& input = "sounding") {
        return QStringList{"record",     bank,
                           "-o",         folder,
                           "--audio-in", input,
                           "--port",     "an1x-sounding",
                           "--slots",    QString("1-%1").arg(count)} +
               kNoteOptions;
    }

    // Runs an1x-breed to its end; keeps what it said on standard error.
    int Breed(const QStringList& arguments) {
        return test::RunToEnd(AN1X_BREED, arguments, kRunMs, said_);
    }

    test::JackServer jackd_;
    QTemporaryDir dir_;
    QProcess synth_;
    QString said_;
};

} // namespace an1x::audio

QTEST_GUILESS_MAIN(an1x::audio::JackRecordingTest)
#include "JackRecordingTest.moc"
