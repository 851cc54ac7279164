// "Match a recording by ear..." in the main window through the real session, the
// real search and the real preview cache, with the stand-in synth rendering
// each sound at once: the cost asked before it starts, the rounds in its
// window and plot, the nearest sounds listed as a round with their
// distances (and Undo), stopping it, the recording and the nearest played
// one after the other at one loudness, and the refusals.

#include "StandInSynthFixture.h"
#include "StandInTone.h"
#include "TestBanks.h"
#include "bank/BankFormat.h"
#include "breeding/session/BreedingSession.h"
#include "match/Target.h"
#include "preview/Analysis.h"
#include "preview/PlaybackGain.h"
#include "preview/PreviewFile.h"
#include "ui/match/MatchPlot.h"
#include "ui/match/MatchWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// Long enough for every search of these tests, on the slowest machine.
constexpr int kSearchTimeoutMs = 120000;

// The stand-in renderer, held at the fixture's gate.
class WaitingRenderer : public audio::SoundPlayer {
public:
    explicit WaitingRenderer(std::shared_ptr<PlayerGate> gate) : gate_(std::move(gate)) {}

    bool Ready(std::string& reason) override { return renderer_.Ready(reason); }
    bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
              preview::Preview& heard, std::string& reason) override {
        gate_->Enter();
        gate_->Leave();
        return renderer_.Play(voice, settings, heard, reason);
    }
    double SecondsPerSound(const preview::RecordingSettings& settings) const override {
        return renderer_.SecondsPerSound(settings);
    }

private:
    std::shared_ptr<PlayerGate> gate_;
    an1x::test::StandInRenderer renderer_;
};

// The distance a list entry shows after its name and preview note.
std::optional<double> ShownDistance(const QString& entry) {
    for (const QString& word : entry.split(u' ', Qt::SkipEmptyParts)) {
        bool number = false;
        const double value = word.toDouble(&number);
        if (number && word.contains(u'.'))
            return value;
    }
    return std::nullopt;
}

} // namespace

class MatchMenuTest : public StandInSynthFixture {
    Q_OBJECT

private:
    QString bank;
    QString target;

    std::unique_ptr<audio::SoundPlayer> MakePlayer() override {
        return std::make_unique<WaitingRenderer>(synth);
    }

    MatchWindow* Shown() { return window->findChild<MatchWindow*>(QStringLiteral("MatchWindow")); }

    QString Outcome() {
        MatchWindow* shown = Shown();
        return shown != nullptr ? shown->findChild<QLabel*>(QStringLiteral("MatchOutcome"))->text()
                                : QString();
    }

    // Starts a search of `rounds` rounds toward the target from the first
    // bank's sounds, or from the offspring list's where it is filled.
    void StartMatch(int rounds) {
        if (!window->Session()->Loaded(BankList::First))
            Load("Button1", bank);
        services->audioAnswers.append(target);
        MatchAnswer answer;
        answer.rounds = rounds;
        answer.note = services->storedPreview.recording.note;
        services->matchAnswers.append(answer);
        Item("MatchRecording1")->trigger();
        QVERIFY2(services->messages.isEmpty(), qPrintable(services->details.join(u'\n')));
        QVERIFY(Shown() != nullptr);
    }

    void WaitForTheEnd() { QTRY_VERIFY_WITH_TIMEOUT(!Outcome().isEmpty(), kSearchTimeoutMs); }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // A bank whose sounds the stand-in plays at one level, so that the
        // nearest is heard.
        bank = WriteBank(folder, QStringLiteral("leads.an1"), LetterNames('m'));
        const std::unique_ptr<CAN1xEditDoc> doc = ReadBank(bank);
        QVERIFY(doc != nullptr);
        for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
            auto tone = an1x::test::StandInTone::Of({doc->Sound(slot), doc->Supplement(slot)});
            tone.volume = 110;
            tone.WriteTo(doc->Sound(slot), doc->Supplement(slot));
        }
        std::string saving;
        QVERIFY2(doc->Save(bank.toStdString(), saving) == 1, saving.c_str());
        // The target: a sound of the bank with its filter and envelope
        // moved, as the stand-in plays it.
        sysex::Voice hidden{doc->Sound(7), doc->Supplement(7)};
        auto tone = an1x::test::StandInTone::Of(hidden);
        tone.cutoff = 40;
        tone.resonance = 90;
        tone.decay = 60;
        tone.sustain = 50;
        tone.volume = 110;
        tone.WriteTo(hidden.sound, hidden.supplement);
        preview::RecordingSettings settings;
        settings.holdSeconds = 0.4;
        settings.tailSeconds = 0.2;
        target = folder.filePath(QStringLiteral("target.flac"));
        std::string reason;
        QVERIFY2(preview::WriteFlacFile(target.toStdString(),
                                        an1x::test::RenderStandIn(hidden, settings), reason),
                 reason.c_str());
    }

    void menu_itemsStandInTheBreedingMenuWithTheirKeys() {
        QCOMPARE(Item("MatchRecording1")->parent(), Get<QMenu>("Breeding1"));
        QCOMPARE(Item("PlayMatch1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        QVERIFY(Item("MatchRecording1")->isEnabled());
        QVERIFY(!Item("PlayMatch1")->isEnabled());
    }

    void match_saysItsCostThenListsTheNearestWithTheirDistances() {
        StartMatch(3);
        if (QTest::currentTestFailed())
            return;
        const MatchQuestion& asked = services->matchQuestions.last();
        QCOMPARE(asked.target, QStringLiteral("target.flac"));
        QCOMPARE(asked.startSounds, 128);
        QCOMPARE(asked.roundSounds, 128);
        QCOMPARE(asked.secondsPerSound, 0.6);
        // 128 sounds started from and 3 rounds of 128, 0.6 s each.
        QVERIFY2(MatchCost(asked, 3).contains(QStringLiteral("5 min 7 s")),
                 qPrintable(MatchCost(asked, 3)));
        WaitForTheEnd();
        QVERIFY2(Outcome().startsWith(QStringLiteral("All 3 rounds heard.")),
                 qPrintable(Outcome()));
        QCOMPARE(synth->Played(), 4 * 128);
        QVERIFY(services->messages.isEmpty());

        // The plot: the sounds started from and each round, the nearest
        // never farther than before and never farther than the round's median.
        const std::vector<MatchPlot::Point>& points = Shown()->Plot().Points();
        QCOMPARE(points.size(), std::size_t{4});
        for (std::size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].round, static_cast<int>(i));
            QVERIFY(points[i].best <= points[i].median);
            if (i > 0)
                QVERIFY(points[i].best <= points[i - 1].best);
        }

        // The nearest, nearest first, with their distances beside them.
        const QStringList entries = EntryTexts(*List(3));
        QCOMPARE(entries.size(), 128);
        std::optional<double> last;
        for (const QString& entry : entries) {
            const std::optional<double> distance = ShownDistance(entry);
            QVERIFY2(distance.has_value(), qPrintable(entry));
            if (last)
                QVERIFY2(*last <= *distance, qPrintable(entry));
            last = distance;
        }
        QVERIFY2(entries.first().contains(QString::number(points.back().best, 'f', 4)),
                 qPrintable(entries.first()));
        QVERIFY(Item("PlayMatch1")->isEnabled());
        // A round as any other: picks can be marked and climbed from, and
        // Undo brings back the list before it.
        QVERIFY(Item("Climb1")->isEnabled() || window->Session()->Generated());
        Item("Undo1")->trigger();
        QVERIFY(!window->Session()->Generated());
    }

    void match_aSecondTimeHearsNothingAgain() {
        StartMatch(1);
        WaitForTheEnd();
        const int played = synth->Played();
        // From the same sounds again: the same round, heard before.
        Item("Undo1")->trigger();
        StartMatch(1);
        QTRY_VERIFY_WITH_TIMEOUT(Outcome().startsWith(QStringLiteral("All 1 rounds")) &&
                                     Item("MatchRecording1")->isEnabled(),
                                 kSearchTimeoutMs);
        QCOMPARE(synth->Played(), played);
    }

    void stop_endsTheSearchAndKeepsWhatWasFound() {
        // From a round of mutations.
        Load("Button1", bank);
        ClickRow(List(1), 2);
        Item("Mutate1")->trigger();
        QVERIFY(window->Session()->Generated());
        synth->waitBefore = 128 + 5;
        StartMatch(5);
        QTRY_VERIFY_WITH_TIMEOUT(synth->Waiting(), kSearchTimeoutMs);
        QVERIFY(!Item("MatchRecording1")->isEnabled());
        // The synth is taken meanwhile: a recording of previews is refused.
        services->confirmAnswers.append(true);
        Item("RecordOffspring1")->trigger();
        QCOMPARE(services->messages.size(), 1);
        QVERIFY(services->messages.last().contains(QStringLiteral("recorded already")));
        Shown()->findChild<QPushButton*>(QStringLiteral("MatchStop"))->click();
        synth->Release();
        WaitForTheEnd();
        QVERIFY2(Outcome().startsWith(QStringLiteral("Stopped")), qPrintable(Outcome()));
        QVERIFY(synth->Played() <= 128 + 6);
        // The sounds heard, nearest first, are listed.
        QVERIFY(window->Session()->Generated());
        QVERIFY(ShownDistance(EntryTexts(*List(3)).first()).has_value());
        QVERIFY(Item("MatchRecording1")->isEnabled());
    }

    void play_theRecordingThenTheNearestAtOneLoudness() {
        StartMatch(1);
        WaitForTheEnd();
        Shown()->findChild<QPushButton*>(QStringLiteral("MatchPlay"))->click();
        QCOMPARE(services->speaker.played.size(), std::size_t{1});
        const FakeSpeaker::Played& played = services->speaker.played.front();
        match::Target recording;
        std::string reason;
        QVERIFY(match::LoadTarget(target.toStdString(), recording, reason));
        // The recording first, a short silence, then the nearest: each at
        // the one loudness every preview plays at.
        const auto& samples = played.preview.samples;
        const auto length = static_cast<std::ptrdiff_t>(recording.sound.samples.size());
        const auto gap = static_cast<std::ptrdiff_t>(0.3 * played.preview.sampleRate);
        QCOMPARE(played.preview.sampleRate, recording.sound.sampleRate);
        QVERIFY(static_cast<std::ptrdiff_t>(samples.size()) > length + gap);
        const preview::Preview first{played.preview.sampleRate,
                                     played.preview.channels,
                                     {samples.begin(), samples.begin() + length}};
        const preview::Preview second{played.preview.sampleRate,
                                      played.preview.channels,
                                      {samples.begin() + length + gap, samples.end()}};
        const preview::RecordingSettings& heard = services->storedPreview.recording;
        // (A sound whose peaks would go above the ceiling at that loudness
        // plays with its peaks at the ceiling.)
        for (const preview::Preview* part : {&first, &second}) {
            const preview::Analysis figures = preview::Analyse(*part, heard);
            QVERIFY2(std::abs(figures.loudnessLufs - preview::kPlaybackLufs) < 1.0 ||
                         (figures.loudnessLufs < preview::kPlaybackLufs &&
                          std::abs(figures.truePeakDbtp - preview::kPlaybackCeilingDbtp) < 0.5),
                     qPrintable(QStringLiteral("%1 LUFS, %2 dBTP")
                                    .arg(figures.loudnessLufs)
                                    .arg(figures.truePeakDbtp)));
        }
        // Ctrl+Shift+T does the same from the menu.
        Item("PlayMatch1")->trigger();
        QCOMPARE(services->speaker.played.size(), std::size_t{2});
    }

    void refusals_sayWhy() {
        // Not audio: the error box, with the reason.
        Load("Button1", bank);
        services->audioAnswers.append(bank);
        Item("MatchRecording1")->trigger();
        QCOMPARE(services->messages.size(), 1);
        QVERIFY(!services->details.last().isEmpty());
        QVERIFY(services->matchQuestions.isEmpty());
        // Cancelled: nothing starts.
        services->audioAnswers.append(target);
        Item("MatchRecording1")->trigger();
        QCOMPARE(services->matchQuestions.size(), 1);
        QVERIFY(Shown() == nullptr);
        QCOMPARE(synth->Played(), 0);
    }

    void refusals_noBankToStartFrom() {
        Item("MatchRecording1")->trigger();
        QCOMPARE(services->messages.size(), 1);
        QVERIFY(services->messages.last().contains(QStringLiteral("Open a bank")));
        QVERIFY(services->audioFolders.isEmpty());
    }
};

QTEST_MAIN(MatchMenuTest)
#include "MatchMenuTest.moc"
