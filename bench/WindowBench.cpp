// How long the real main window takes for each action a user waits on, from
// the click to the end of the events it leaves behind: every one should fit
// in a frame (16 ms). Runs offscreen, with services that answer at once.
#include "bank/AtomicFile.h"
#include "bank/CAN1xEditDoc.h"
#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"
#include "sysex/SysexBank.h"
#include "sysex/VoiceDump.h"
#include "ui/app/Application.h"
#include "ui/main/Main.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace an1x::ui {
namespace {

constexpr int kSlots = static_cast<int>(bankfile::kSlotCount);

// No MIDI system: nothing in these actions goes to the synth.
class NoMidiOutput : public midi::MidiOutput {
public:
    std::vector<std::string> ListPorts() override { return {}; }
    std::string Open(const std::string&) override { return "no MIDI system"; }
    void Close() override {}
    std::string OpenPort() const override { return {}; }
    std::string Send(std::span<const std::uint8_t>) override { return "no MIDI system"; }
};

class NoMidiInput : public midi::MidiInput {
public:
    std::vector<std::string> ListPorts() override { return {}; }
    std::string Open(const std::string&) override { return "no MIDI system"; }
    void Close() override {}
    std::string OpenPort() const override { return {}; }
    std::optional<std::vector<std::uint8_t>> Receive(std::chrono::milliseconds) override {
        return std::nullopt;
    }
};

// Answers the dialogs the benchmarks open from a queue and keeps every
// message, which would mean the action failed.
class BenchServices : public PlatformServices {
public:
    QStringList openAnswers;
    QStringList messages;
    QString keepersFile;

    QString GetOpenFileName(QWidget*, const QString&) override {
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString GetSaveFileName(QWidget*, const QString&) override { return {}; }
    void ShowMessage(QWidget*, const QString& text, const QString& = QString()) override {
        messages.append(text);
    }
    QString ReadLastDir() override { return {}; }
    void WriteLastDir(const QString&) override {}
    QString KeepersFile() override { return keepersFile; }
    midi::MidiOutput& MidiOutput() override { return midi_; }
    midi::MidiInput& MidiInput() override { return midiIn_; }
    midi::MidiSettings ReadMidiSettings() override { return {}; }
    bool WriteMidiSettings(const midi::MidiSettings&) override { return true; }
    bool EditMidiSettings(QWidget*, const QStringList&, const QStringList&,
                          midi::MidiSettings&) override {
        return false;
    }
    QString GetSysexSaveFileName(QWidget*, const QString&) override { return {}; }
    bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
    SaveAnswer AskToSave(QWidget*, const QString&, const QString&, const QString&) override {
        return SaveAnswer::Discard;
    }
    std::unique_ptr<ProgressView> OpenProgress(QWidget*, const QString&, int,
                                               std::function<void()>) override {
        return nullptr;
    }
    std::optional<int> AskVoiceNumber(QWidget*) override { return std::nullopt; }
    std::optional<int> AskAmount(QWidget*, int) override { return std::nullopt; }
    std::optional<MutationStrength> AskMutationStrength(QWidget*,
                                                        const MutationStrength&) override {
        return std::nullopt;
    }
    bool ReadWholeParameters() override { return false; }
    bool WriteWholeParameters(bool) override { return true; }
    QMap<QString, QString> ReadLockSets() override { return {}; }
    bool WriteLockSets(const QMap<QString, QString>&) override { return true; }
    std::optional<QString> AskLockSetName(QWidget*, const QStringList&, bool) override {
        return std::nullopt;
    }

private:
    NoMidiOutput midi_;
    NoMidiInput midiIn_;
};

// A random sound's values: each legal under the sound's own types (in table
// order, so that a leader holds its value before its followers take theirs),
// as a bank of random bytes is refused as not an AN1x bank.
void FillRandomSound(sound::MutableSoundView sound, std::mt19937& pick) {
    for (const sound::Parameter& parameter : sound::kParameters) {
        const sound::Meaning meaning = sound::MeaningIn(sound.View(), parameter);
        std::uniform_int_distribution<int> legal(meaning.min, meaning.max);
        std::uniform_int_distribution<int> letter('A', 'Z');
        if (parameter.kind == sound::Kind::Name || parameter.kind == sound::Kind::Points) {
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                sound.At(k) = static_cast<Byte>(parameter.kind == sound::Kind::Name ? letter(pick)
                                                                                    : legal(pick));
        } else {
            sound.SetValue(parameter, legal(pick));
        }
    }
}

// A bank of random sounds that the synth can take, so that it also goes
// through a SysEx dump.
std::unique_ptr<CAN1xEditDoc> RandomBank(unsigned seed) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    std::mt19937 pick(seed);
    for (int slot = 0; slot < kSlots; ++slot)
        FillRandomSound({bank->Sound(slot), bank->Supplement(slot)}, pick);
    bank->Contents().soundCount = static_cast<Byte>(kSlots);
    bank->Contents().extensionFlag = bankfile::kExtensionsPresent;
    return bank;
}

// One shown main window, set up, with two bank files to load.
class Window {
public:
    Window() {
        for (const unsigned seed : {1u, 2u, 3u}) {
            const QString path = folder.filePath(QStringLiteral("bank%1.an1").arg(seed));
            std::string reason;
            if (!RandomBank(seed)->Save(ToFileSystemPath(path), reason))
                qFatal("cannot write %s: %s", qPrintable(path), reason.c_str());
            banks.append(path);
        }
        // The keepers are stored as in the program, so a keep pays for that.
        services.keepersFile = folder.filePath(QStringLiteral("keepers.an1k"));
        window = std::make_unique<TfrmMain>(services);
        window->show();
        while (window->Session() == nullptr)
            QCoreApplication::processEvents();
        Load("Button1", 0);
        Load("Button2", 1);
    }

    template <typename Widget> Widget* Get(const char* name) {
        return window->findChild<Widget*>(QLatin1String(name));
    }
    void Click(const char* button) { Get<QPushButton>(button)->click(); }
    void Trigger(const char* item) { Get<QAction>(item)->trigger(); }
    void Load(const char* button, int bank) {
        services.openAnswers.append(banks[bank]);
        Click(button);
    }
    void Settle() { QCoreApplication::processEvents(); }
    void ChooseChemical() {
        Get<QRadioButton>("rbChemical")->click();
        Settle();
    }
    void SelectRow(const char* list, int row) {
        QListWidget* widget = Get<QListWidget>(list);
        widget->setFocus();
        widget->setCurrentRow(row);
        Settle();
    }
    // Ends the benchmark with the first message the window showed.
    bool Failed(benchmark::State& state) {
        if (services.messages.isEmpty() && window->Session() != nullptr)
            return false;
        state.SkipWithError(qPrintable(services.messages.value(0, QStringLiteral("no session"))));
        return true;
    }

    QTemporaryDir folder;
    QStringList banks;
    BenchServices services;
    std::unique_ptr<TfrmMain> window;
};

void BM_WindowLoadFirstBank(benchmark::State& state) {
    Window w;
    int bank = 0;
    for (auto _ : state) {
        bank = (bank + 1) % 3;
        w.Load("Button1", bank);
        w.Settle();
    }
    w.Failed(state);
}

void GenerateWith(benchmark::State& state, bool chemical) {
    Window w;
    if (chemical)
        w.ChooseChemical();
    for (auto _ : state) {
        w.Click("btnDoIt");
        w.Settle();
    }
    if (!w.Failed(state) && w.Get<QListWidget>("ListBox3")->count() != kSlots)
        state.SkipWithError("no children listed");
}

void BM_WindowGenerateClassic(benchmark::State& state) {
    GenerateWith(state, false);
}

void BM_WindowGenerateChemical(benchmark::State& state) {
    GenerateWith(state, true);
}

void BM_WindowDisperse(benchmark::State& state) {
    Window w;
    w.ChooseChemical();
    for (auto _ : state) {
        w.Click("ButtonDisperse1");
        w.Settle();
    }
    w.Failed(state);
}

// Times the menu item `action`, each time on a fresh run made outside the
// timing.
void TimeAfterRun(benchmark::State& state, const char* action) {
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        w.Click("btnDoIt");
        w.Settle();
        state.ResumeTiming();
        w.Trigger(action);
        w.Settle();
    }
    w.Failed(state);
}

void BM_WindowUndoGenerate(benchmark::State& state) {
    TimeAfterRun(state, "Undo1");
}

void BM_WindowOffspringAsFirstBank(benchmark::State& state) {
    TimeAfterRun(state, "OffspringAsFirst1");
}

// Each keep is undone outside the timing, so the keepers never fill up. The
// keepers window is open with 127 keepers, and the store writes each change.
void BM_WindowKeepSound(benchmark::State& state) {
    Window w;
    w.Click("btnDoIt");
    for (int row = 0; row < kSlots - 1; ++row) {
        w.SelectRow("ListBox3", row);
        w.Trigger("KeepSelected1");
    }
    w.Trigger("ShowKeepers1");
    w.SelectRow("ListBox3", 7);
    for (auto _ : state) {
        w.Trigger("KeepSelected1");
        w.Settle();
        state.PauseTiming();
        w.Trigger("Undo1");
        w.Settle();
        state.ResumeTiming();
    }
    w.Failed(state);
}

// A keeper moved down in the keepers window with 128 keepers, by its
// button; each move is undone outside the timing.
void BM_WindowMoveKeeper(benchmark::State& state) {
    Window w;
    w.Click("btnDoIt");
    for (int row = 0; row < kSlots; ++row) {
        w.SelectRow("ListBox3", row);
        w.Trigger("KeepSelected1");
    }
    w.Trigger("ShowKeepers1");
    w.Settle();
    auto* keepers = w.window->findChild<QListWidget*>(QStringLiteral("ListBoxKeepers"));
    auto* down = w.window->findChild<QPushButton*>(QStringLiteral("btnMoveDown"));
    for (auto _ : state) {
        state.PauseTiming();
        keepers->setCurrentRow(kSlots / 2);
        w.Settle();
        state.ResumeTiming();
        down->click();
        w.Settle();
        state.PauseTiming();
        w.Trigger("Undo1");
        w.Settle();
        state.ResumeTiming();
    }
    if (!w.Failed(state) && keepers->count() != kSlots)
        state.SkipWithError("the keepers are not all listed");
}

// The last step of receiving the synth's 128 voices: the decoded dump goes
// into the first list as a load does.
void BM_WindowReceivedBankIntoList(benchmark::State& state) {
    Window w;
    std::string reason;
    const std::optional<sysex::Dump> bankDump =
        sysex::BankDump(*RandomBank(4), sysex::kDefaultDevice, reason);
    const std::optional<sysex::SysexBank> received =
        bankDump ? sysex::ReadSysexBank(sysex::Concatenate(bankDump->messages), reason)
                 : std::nullopt;
    if (!received) {
        state.SkipWithError(reason.c_str());
        return;
    }
    const auto fill = [&](CAN1xEditDoc& bank, std::string&) {
        sysex::PutVoices(*received, bank.Contents());
        bank.Contents().soundCount = static_cast<Byte>(kSlots);
        return true;
    };
    for (auto _ : state) {
        state.PauseTiming();
        w.Load("Button1", 0); // so that every receive changes the list
        w.Settle();
        state.ResumeTiming();
        std::string why;
        if (!w.window->Session()->LoadBank(BankList::First, fill, why))
            state.SkipWithError(why.c_str());
        w.Settle();
    }
    w.Failed(state);
}

// Selecting a child in the offspring list with the sound page open: the page
// shows the child beside its parents, draws its pictures, and the map marks
// it.
void BM_WindowSelectSoundWithPageOpen(benchmark::State& state) {
    Window w;
    w.Click("btnDoIt");
    w.Trigger("ShowSound1");
    w.Settle();
    int row = 0;
    for (auto _ : state) {
        row = (row + 37) % kSlots;
        w.SelectRow("ListBox3", row);
    }
    auto* page = w.window->findChild<QWidget*>(QStringLiteral("frmSound"));
    if (!w.Failed(state) && (page == nullptr || !page->isVisible()))
        state.SkipWithError("the sound page is not open");
}

// Generate with the sound page open: the map places the 128 new children.
void GenerateWithMap(benchmark::State& state, bool chemical) {
    Window w;
    if (chemical)
        w.ChooseChemical();
    w.Trigger("ShowSound1");
    w.Settle();
    for (auto _ : state) {
        w.Click("btnDoIt");
        w.Settle();
    }
    auto* page = w.window->findChild<QWidget*>(QStringLiteral("frmSound"));
    if (!w.Failed(state) && (page == nullptr || !page->isVisible()))
        state.SkipWithError("the sound page is not open");
}

void BM_WindowGenerateClassicWithMap(benchmark::State& state) {
    GenerateWithMap(state, false);
}

void BM_WindowGenerateChemicalWithMap(benchmark::State& state) {
    GenerateWithMap(state, true);
}

BENCHMARK(BM_WindowLoadFirstBank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowGenerateClassic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowGenerateChemical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowDisperse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowUndoGenerate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOffspringAsFirstBank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowKeepSound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowMoveKeeper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowReceivedBankIntoList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSelectSoundWithPageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowGenerateClassicWithMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowGenerateChemicalWithMap)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace an1x::ui

int main(int argc, char** argv) {
    an1x::ui::SplicorApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
