// The "&Previews" menu in the main window through the real session and the
// real preview cache, with a stand-in for the synth that renders each sound
// at once: recording a round off the window's thread behind its progress,
// stopping it, the notes and flags in the lists, marking the duds, playing
// and stopping a preview, comparing a child with its parent, the sound
// page's pictures, and the clear word when there is no audio device.

#include "StandInSynthFixture.h"
#include "TestBanks.h"
#include "audio/SoundPlayer.h"
#include "breeding/session/BreedingSession.h"
#include "preview/Analysis.h"
#include "preview/PlaybackGain.h"
#include "preview/PreviewCache.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/soundpage/OffspringMap.h"
#include "ui/soundpage/SoundPage.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace {
double Length(QPointF p) {
    return std::hypot(p.x(), p.y());
}
} // namespace

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

constexpr int kRate = 16000;

// What the stand-in makes of the n-th sound it plays.
enum class Render { Tone, Silence, LikeFirst };
using Renders = std::map<int, Render>;

// Renders each sound as a decaying tone whose pitch and colour come from its
// bytes, so that children differ; it can be told to make some silent or
// exactly like the first sound played.
class StandInPlayer : public audio::SoundPlayer {
public:
    StandInPlayer(std::shared_ptr<PlayerGate> gate, std::shared_ptr<const Renders> renders)
        : gate_(std::move(gate)), renders_(std::move(renders)) {}

    bool Ready(std::string&) override { return true; }

    bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
              preview::Preview& heard, std::string&) override {
        const int number = gate_->Enter();
        const auto found = renders_->find(number);
        const Render render = found != renders_->end() ? found->second : Render::Tone;
        const auto frames =
            static_cast<std::size_t>((settings.holdSeconds + settings.tailSeconds) * kRate);
        heard = {kRate, 1, std::vector<float>(frames)};
        const unsigned seed = render == Render::LikeFirst ? first_ : Seed(voice);
        if (number == 0)
            first_ = seed;
        if (render != Render::Silence)
            for (std::size_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double hz = 110.0 * std::exp2((seed % 48) / 12.0);
                const double bright = 0.2 + 0.6 * ((seed / 48) % 7) / 6.0;
                const double phase = 2.0 * std::numbers::pi * hz * t;
                heard.samples[i] = static_cast<float>(
                    0.4 * std::exp(-3.0 * t) * (std::sin(phase) + bright * std::sin(3.0 * phase)));
            }
        gate_->Leave();
        return true;
    }

    double SecondsPerSound(const preview::RecordingSettings& settings) const override {
        return 0.7 + settings.holdSeconds + settings.tailSeconds;
    }

private:
    static unsigned Seed(const sysex::Voice& voice) {
        unsigned seed = 2166136261u;
        for (const Byte byte : voice.sound)
            seed = (seed ^ byte) * 16777619u;
        return seed;
    }

    std::shared_ptr<PlayerGate> gate_;
    std::shared_ptr<const Renders> renders_;
    unsigned first_ = 0;
};

} // namespace

class PreviewMenuTest : public StandInSynthFixture {
    Q_OBJECT

private:
    QString bank;
    // What the stand-in makes of the sounds of the test, set before it plays.
    std::shared_ptr<Renders> renders;

    std::unique_ptr<audio::SoundPlayer> MakePlayer() override {
        return std::make_unique<StandInPlayer>(synth, renders);
    }

    void PrepareServices(FakeServices& fake) override {
        StandInSynthFixture::PrepareServices(fake);
        renders = std::make_shared<Renders>();
    }

    void Mutate() {
        Load("Button1", bank);
        ClickRow(List(1), 2);
        Item("Mutate1")->trigger();
        QCOMPARE(EntryTexts(*List(3)).size(), 128);
    }

    int CachedPreviews() const {
        return static_cast<int>(QDir(cache->path()).entryList(QDir::Files).size());
    }

    // Records the offspring, answering the question, and waits for the end.
    void RecordOffspring() {
        services->confirmAnswers.append(true);
        Item("RecordOffspring1")->trigger();
        QVERIFY(!services->progresses.empty());
        QTRY_VERIFY_WITH_TIMEOUT(!services->progresses.back()->open, 60000);
    }

    // Records the offspring, stops while the stand-in plays the sound it
    // waits in, lets it go on and waits for the end.
    void RecordAndStopInside() {
        services->confirmAnswers.append(true);
        Item("RecordOffspring1")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(synth->Waiting(), 30000);
        services->progresses.back()->cancel();
        synth->Release();
        QTRY_VERIFY_WITH_TIMEOUT(!services->progresses.back()->open, 30000);
    }

    // Waits until the offspring list shows the previews' notes.
    void WaitForNotes() {
        QTRY_VERIFY_WITH_TIMEOUT(EntryTexts(*List(3)).first().contains(u'\u266a'), 60000);
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        bank = WriteBank(folder, QStringLiteral("pads.an1"), LetterNames('p'));
    }

    void menu_standsBeforeHelpWithDistinctMnemonics() {
        QStringList letters;
        for (const QAction* item : Get<QMenu>("Previews1")->actions()) {
            if (item->isSeparator())
                continue;
            const qsizetype amp = item->text().indexOf(u'&');
            QVERIFY2(amp >= 0, qPrintable(item->text()));
            const QString letter = item->text().mid(amp + 1, 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
            letters << letter;
        }
        QCOMPARE(Item("PlayPreview1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    }

    void record_keepsEveryPreviewInTheCacheAndMarksTheList() {
        Mutate();
        RecordOffspring();
        const auto progress = services->progresses.back();
        QCOMPARE(progress->total, 128);
        QCOMPARE(progress->values.last(), 128);
        QVERIFY(progress->texts.first().contains(QStringLiteral("about")));
        QVERIFY(services->questions.last().contains(QStringLiteral("128 sounds")));
        QCOMPARE(CachedPreviews(), 128);
        QCOMPARE(synth->Played(), 128);
        WaitForNotes();
        for (const QString& entry : EntryTexts(*List(3)))
            QVERIFY2(entry.contains(u'\u266a'), qPrintable(entry));
        // What was recorded once is not played again.
        RecordOffspring();
        QCOMPARE(synth->Played(), 128);
        QVERIFY(services->messages.isEmpty());
    }

    void flags_showBesideTheNamesAndTheDudsAreMarkedToDrop() {
        *renders = {{5, Render::Silence}, {9, Render::LikeFirst}};
        Mutate();
        RecordOffspring();
        WaitForNotes();
        QTRY_VERIFY(EntryTexts(*List(3)).at(5).contains(QStringLiteral("\u266aS")));
        QVERIFY(EntryTexts(*List(3)).at(9).contains(QStringLiteral("=1")));
        QCOMPARE(List(3)->item(5)->toolTip(), QStringLiteral("silent"));
        QVERIFY(List(3)->item(9)->toolTip().contains(QStringLiteral("sounds like 1")));
        Item("MarkDuds1")->trigger();
        const QStringList entries = EntryTexts(*List(3));
        QVERIFY(entries.at(5).contains(QStringLiteral("[x]")));
        QVERIFY(entries.at(9).contains(QStringLiteral("[x]")));
        // Every child marked is flagged as a dud, and only those.
        for (int row = 0; row < List(3)->count(); ++row) {
            const QString tip = List(3)->item(row)->toolTip();
            const bool dud = tip.contains(QStringLiteral("silent")) ||
                             tip.contains(QStringLiteral("clipped")) ||
                             tip.contains(QStringLiteral("like "));
            QCOMPARE(entries.at(row).contains(QStringLiteral("[x]")), dud);
        }
        QVERIFY(!window->Session()->Drops()[0]);
    }

    void stop_keepsWhatWasRecorded() {
        synth->waitBefore = 3;
        Mutate();
        RecordAndStopInside();
        QCOMPARE(synth->Played(), 4);
        QCOMPARE(CachedPreviews(), 4);
    }

    // While the recording's thread has the synth, nothing else is sent to
    // it: auditioning stays off, with a word; once it is done, it may.
    void recording_keepsTheSynthToItselfUntilItEnds() {
        synth->waitBefore = 1;
        Mutate();
        services->confirmAnswers.append(true);
        Item("RecordOffspring1")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(synth->Waiting(), 30000);
        const qsizetype said = services->messages.size();
        Item("Audition1")->trigger();
        QVERIFY(!Item("Audition1")->isChecked());
        QCOMPARE(services->messages.size(), said + 1);
        QVERIFY2(services->messages.back().contains("recording previews"),
                 qPrintable(services->messages.back()));
        synth->Release();
        QTRY_VERIFY_WITH_TIMEOUT(!services->progresses.back()->open, 60000);
        Item("Audition1")->trigger();
        QVERIFY(Item("Audition1")->isChecked());
        Item("Audition1")->trigger();
    }

    void play_startsAndTheSameKeyStopsAndComparesWithTheParent() {
        Mutate();
        RecordOffspring();
        WaitForNotes();
        ClickRow(List(3), 4);
        List(3)->setFocus();
        Press(Qt::Key_P);
        QCOMPARE(services->speaker.played.size(), std::size_t{1});
        QVERIFY(services->speaker.playing);
        const FakeSpeaker::Played& played = services->speaker.played.front();
        QCOMPARE(played.preview.sampleRate, kRate);
        // Matched in loudness: played at the one loudness every preview has.
        const preview::Analysis louder = preview::Analyse(
            preview::WithGain(played.preview, played.gain), services->storedPreview.recording);
        QVERIFY2(std::abs(louder.loudnessLufs - preview::kPlaybackLufs) < 1.0,
                 qPrintable(QString::number(louder.loudnessLufs)));
        Press(Qt::Key_P);
        QVERIFY(!services->speaker.playing);
        QCOMPARE(services->speaker.played.size(), std::size_t{1});
        // The parent has no preview yet: the comparison says so.
        Item("PlayWithParent1")->trigger();
        QCOMPARE(services->messages.size(), qsizetype{1});
        QVERIFY(services->messages.last().contains(QStringLiteral("Both sounds")));
    }

    void playOnSelection_playsEachSoundTheArrowKeysReach() {
        Mutate();
        RecordOffspring();
        WaitForNotes();
        Item("PlayOnSelection1")->trigger();
        ClickRow(List(3), 0);
        List(3)->setFocus();
        Press(Qt::Key_Down, Qt::NoModifier);
        Press(Qt::Key_Down, Qt::NoModifier);
        QCOMPARE(services->speaker.played.size(), std::size_t{3});
        QVERIFY(services->messages.isEmpty());
    }

    void soundPage_showsThePreviewWithItsFigures() {
        Mutate();
        RecordOffspring();
        WaitForNotes();
        ClickRow(List(3), 1);
        Item("ShowSound1")->trigger();
        auto* page = window->findChild<TfrmSound*>();
        QVERIFY(page != nullptr);
        QTRY_VERIFY(page->Preview().HasPreview());
        QVERIFY(page->Preview().Figures().contains(QStringLiteral("LUFS")));
    }

    // "By sound" the map places the children by their previews: a child
    // that renders as another stands on it, and only children with a
    // preview have a dot.
    void mapBySound_standsChildrenThatSoundAlikeTogether() {
        *renders = {{9, Render::LikeFirst}};
        synth->waitBefore = 20;
        Mutate();
        RecordAndStopInside();
        WaitForNotes();
        Item("ShowSound1")->trigger();
        auto* page = window->findChild<TfrmSound*>();
        QVERIFY(page != nullptr);
        OffspringMap& map = page->Map();
        const QPointF byParameters = map.DotCentre(9);
        Child<QCheckBox>(*page, "CheckBySound")->setChecked(true);
        QTRY_VERIFY(map.BySound());
        QTRY_VERIFY(Length(map.DotCentre(9) - map.DotCentre(0)) < 1.0);
        QVERIFY(map.DotCentre(9) != byParameters);
        const QRectF inside = QRectF(map.rect());
        for (int child = 0; child < 21; ++child)
            QVERIFY2(inside.contains(map.DotCentre(child)), qPrintable(QString::number(child)));
        QVERIFY(!inside.contains(map.DotCentre(21)));
        Child<QCheckBox>(*page, "CheckBySound")->setChecked(false);
        QVERIFY(!map.BySound());
    }

    // The keepers are recorded as a bank of their own, and the keepers
    // window's list plays them by the same key.
    void keepers_areRecordedAndPlayedFromTheirWindow() {
        Load("Button1", bank);
        for (const int row : {1, 4}) {
            ClickRow(List(1), row);
            Item("KeepSelected1")->trigger();
        }
        services->confirmAnswers.append(true);
        Item("RecordKeepers1")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!services->progresses.back()->open, 60000);
        QCOMPARE(services->progresses.back()->total, 2);
        QCOMPARE(CachedPreviews(), 2);
        Item("ShowKeepers1")->trigger();
        auto* keepers = window->findChild<TfrmKeepers*>();
        QTRY_VERIFY(keepers != nullptr && keepers->isVisible());
        auto* list = Child<QListWidget>(*keepers, "ListBoxKeepers");
        ClickRow(list, 1);
        // Before their round is read, the one preview is read at once.
        QTest::keyClick(list, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(services->speaker.played.size(), std::size_t{1});
        QVERIFY(services->messages.isEmpty());
        QTest::keyClick(list, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!services->speaker.playing);
        // Once their round is read, the keepers show their notes and flags
        // as the lists do.
        QTRY_VERIFY_WITH_TIMEOUT(EntryTexts(*list).at(0).contains(u'\u266a'), 60000);
        QVERIFY(EntryTexts(*list).at(1).contains(u'\u266a'));
        QVERIFY(!list->item(0)->toolTip().isEmpty());
    }

    void noAudioDevice_saysSoAndSendsNothing() {
        services->makePlayer = {};
        Mutate();
        const std::size_t sent = services->fakeMidi.sent.size();
        Item("RecordOffspring1")->trigger();
        QCOMPARE(services->messages.size(), qsizetype{1});
        QVERIFY(services->messages.last().contains(QStringLiteral("no audio input")));
        QVERIFY(services->progresses.empty());
        QCOMPARE(services->fakeMidi.sent.size(), sent);
        QCOMPARE(CachedPreviews(), 0);
        // Playing without a preview says how to make one.
        ClickRow(List(3), 0);
        List(3)->setFocus();
        Press(Qt::Key_P);
        QVERIFY(services->messages.last().contains(QStringLiteral("no preview")));
    }
};

QTEST_MAIN(PreviewMenuTest)
#include "PreviewMenuTest.moc"
