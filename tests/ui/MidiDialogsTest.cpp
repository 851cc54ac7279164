// The real dialogs behind the MIDI menu: the settings dialog, the question
// before a bank send, the progress dialog, and where the settings are kept.

#include "FakeMidiOutput.h"
#include "WindowTestSupport.h"
#include "ui/app/LastDirSetting.h"
#include "ui/app/QtPlatformServices.h"
#include "ui/midi/MidiSettingsDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using namespace an1x;
using namespace an1x::ui;
using namespace an1x::ui::test;

namespace {

// Exercises the real settings dialog, question box, progress dialog and settings stores. The
// dialog tests build TfrmMidiSettings from port lists and stored values, find its controls by
// object name, and compare what the controls show with what the dialog gives back. The other tests
// go through QtPlatformServices or the read and write functions of a store. A box that waits for
// an answer gets it from a callback while it is open.
struct SettingsControls {
    // Looks the controls up once by object name and keeps plain pointers to them, so this must not
    // be used after the dialog is gone. Renaming a control in the dialog breaks the lookup here.
    explicit SettingsControls(QWidget& dialog)
        : port(Child<QComboBox>(dialog, "cbPort")), device(Child<QSpinBox>(dialog, "seDevice")),
          pause(Child<QSpinBox>(dialog, "sePause")), noPorts(Child<QLabel>(dialog, "lblNoPorts")),
          inPort(Child<QComboBox>(dialog, "cbInPort")),
          noInPorts(Child<QLabel>(dialog, "lblNoInPorts")) {}

    QStringList PortEntries() const { return Entries(*port); }
    QStringList InPortEntries() const { return Entries(*inPort); }

    // Static, so that a box outside this struct can be read too, as the preview test does. The
    // texts come in row order, so comparing them checks the order as well.
    static QStringList Entries(const QComboBox& box) {
        QStringList entries;
        for (int i = 0; i < box.count(); ++i)
            entries.append(box.itemText(i));
        return entries;
    }

    QComboBox* port;
    QSpinBox* device;
    QSpinBox* pause;
    QLabel* noPorts;
    QComboBox* inPort;
    QLabel* noInPorts;
};

} // namespace

class MidiDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void settingsDialog_showsAndReturnsTheSettings() {
        // Output port, device, pause in milliseconds, then input port. Both ports are in row 2 of
        // their box, so a dialog that ignored the stored names would be noticed.
        const midi::MidiSettings stored{"JACK: synth:in", 7, 300, "JACK: synth:out"};
        TfrmMidiSettings dialog({"ALSA: USB MIDI 1", "JACK: synth:in"},
                                {"ALSA: USB MIDI 1", "JACK: synth:out"}, stored);
        SettingsControls controls(dialog);
        QCOMPARE(controls.PortEntries(),
                 (QStringList{"(none)", "ALSA: USB MIDI 1", "JACK: synth:in"}));
        QCOMPARE(controls.port->currentText(), QStringLiteral("JACK: synth:in"));
        QCOMPARE(controls.InPortEntries(),
                 (QStringList{"(none)", "ALSA: USB MIDI 1", "JACK: synth:out"}));
        QCOMPARE(controls.inPort->currentText(), QStringLiteral("JACK: synth:out"));
        // The dialog is never shown, so isVisible() would be false for every label in it;
        // isHidden() tells whether this label itself was hidden.
        QVERIFY(controls.noInPorts->isHidden());
        QCOMPARE(controls.device->minimum(), 1);
        QCOMPARE(controls.device->maximum(), 16);
        QCOMPARE(controls.pause->minimum(), 0);
        QCOMPARE(controls.pause->maximum(), 1000);
        QVERIFY(controls.noPorts->isHidden());
        QCOMPARE(dialog.Settings(), stored);

        controls.port->setCurrentIndex(1);
        controls.device->setValue(16);
        controls.pause->setValue(1000);
        controls.inPort->setCurrentIndex(1);
        QCOMPARE(dialog.Settings(),
                 (midi::MidiSettings{"ALSA: USB MIDI 1", 16, 1000, "ALSA: USB MIDI 1"}));
        // Choosing "(none)" gives back an empty port name, not the text of the row; device and
        // pause keep 16 and 1000.
        controls.port->setCurrentIndex(0);
        controls.inPort->setCurrentIndex(0);
        QCOMPARE(dialog.Settings(), (midi::MidiSettings{QString(), 16, 1000, QString()}));
    }

    // The previews' part: the note channel, the audio ports (a missing one
    // kept, marked), the note by its name, velocity, hold and tail; what it
    // shows it gives back, and what the user changes.
    void settingsDialog_showsAndReturnsThePreviewSettings() {
        PreviewSettings preview;
        preview.audio = {"JACK: gone", 3, 2, "ALSA: speakers", 10};
        preview.recording = {48, 90, 2.5, 0.5};
        preview.cacheLimitMb = 300;
        TfrmMidiSettings dialog({}, preview, {{}, {}, {"ALSA: line in"}, {"ALSA: speakers"}});
        // The missing input comes back under its plain name: the mark "(not available now)"
        // belongs to the row text only and must not get into the settings.
        QCOMPARE(dialog.Previews(), preview);
        auto* input = Child<QComboBox>(dialog, "cbAudioInput");
        QCOMPARE(SettingsControls::Entries(*input),
                 (QStringList{"(none)", "ALSA: line in", "JACK: gone (not available now)"}));
        auto* note = Child<QComboBox>(dialog, "cbNote");
        // The row number is the note number, and the octave in the name is that number divided by
        // 12, less 2: 48 gives C2 and 60 gives C3.
        QCOMPARE(note->currentText(), QStringLiteral("C2"));
        QCOMPARE(note->itemText(60), QStringLiteral("C3"));
        input->setCurrentIndex(1);
        note->setCurrentIndex(60);
        Child<QSpinBox>(dialog, "seNoteChannel")->setValue(16);
        Child<QSpinBox>(dialog, "seCacheLimit")->setValue(2000);
        const PreviewSettings chosen = dialog.Previews();
        QCOMPARE(chosen.cacheLimitMb, 2000);
        QCOMPARE(chosen.audio.input, std::string("ALSA: line in"));
        QCOMPARE(chosen.audio.noteChannel, 16);
        QCOMPARE(chosen.recording.note, 60);
        QCOMPARE(chosen.recording.holdSeconds, 2.5);
    }

    // Kept beside the MIDI settings; a value out of range reads as the
    // nearest allowed one, one of the wrong kind as its default.
    void previewSettings_areKeptAndReadBack() {
        QTemporaryDir folder;
        QSettings store(folder.filePath("settings.ini"), QSettings::IniFormat);
        PreviewSettings preview;
        preview.audio = {"ALSA: line in", 2, 1, "ALSA: speakers", 4};
        preview.recording = {62, 127, 3.0, 1.5};
        preview.cacheLimitMb = 250;
        QVERIFY(WritePreviewSettings(store, preview));
        QCOMPARE(ReadPreviewSettings(store), preview);
        // These go straight into the store, past WritePreviewSettings, as a file edited by hand
        // could hold them. Channel 40 must read as 16, the highest allowed, and a cache limit of 1
        // as kSmallestCacheMb. The text "long" is no number, so it has no nearest value and the
        // default is taken.
        store.setValue("MidiNoteChannel", 40);
        store.setValue("PreviewCacheLimitMB", 1);
        store.setValue("PreviewHoldSeconds", "long");
        const PreviewSettings read = ReadPreviewSettings(store);
        QCOMPARE(read.audio.noteChannel, 16);
        QCOMPARE(read.recording.holdSeconds, PreviewSettings{}.recording.holdSeconds);
        QCOMPARE(read.cacheLimitMb, kSmallestCacheMb);
    }

    // The real audio side, loaded from the ports module: without the device
    // the settings name, recording and playing say why and make nothing, as
    // on a machine (or under Wine) without any audio device.
    void audioPorts_sayWhyWithoutTheDevice() {
        QtPlatformServices services;
        PreviewSettings settings;
        settings.audio.input = settings.audio.output = "No such device 4711";
        an1x::test::FakeMidiOutput midi;
        std::string reason;
        QVERIFY(services.OpenSoundPlayer(midi, {}, settings, reason) == nullptr);
        QVERIFY2(reason.find("audio input") != std::string::npos, reason.c_str());
        // No note may reach the synth when its sound cannot be recorded.
        QVERIFY(midi.sent.empty());
        reason.clear();
        const preview::Preview blip{48000, 1, std::vector<float>(480, 0.1f)};
        QVERIFY(!services.Speaker().Play(settings.audio.output, blip, 1.0, reason));
        QVERIFY2(reason.find("audio output") != std::string::npos, reason.c_str());
        QVERIFY(!services.Speaker().Playing());
    }

    // A chosen port that is not there now stays chosen, and the dialog says
    // when there is no port at all.
    void settingsDialog_keepsAMissingPort() {
        TfrmMidiSettings dialog({}, {}, {"ALSA: unplugged", 2, 100, "ALSA: unplugged in"});
        SettingsControls controls(dialog);
        QCOMPARE(controls.PortEntries(),
                 (QStringList{"(none)", "ALSA: unplugged (not available now)"}));
        QCOMPARE(controls.port->currentIndex(), 1);
        QVERIFY(!controls.noPorts->isHidden());
        QCOMPARE(controls.noPorts->text(), QStringLiteral("No MIDI output is available"));
        QCOMPARE(controls.InPortEntries(),
                 (QStringList{"(none)", "ALSA: unplugged in (not available now)"}));
        QVERIFY(!controls.noInPorts->isHidden());
        QCOMPARE(controls.noInPorts->text(), QStringLiteral("No MIDI input is available"));
        // The plain names are returned without the mark, so closing the dialog while the synth is
        // unplugged does not lose the ports.
        QCOMPARE(dialog.Settings(),
                 (midi::MidiSettings{"ALSA: unplugged", 2, 100, "ALSA: unplugged in"}));
    }

    void settings_areKeptBesideTheFolder() {
        QtPlatformServices services;
        // The folder is written first and read after the MIDI settings, so a MIDI write that
        // cleared or replaced the rest of the store would fail here.
        services.WriteLastDir(QStringLiteral("/banks"));
        const midi::MidiSettings chosen{"JACK: synth:in", 4, 250, "JACK: synth:out"};
        QVERIFY(services.WriteMidiSettings(chosen));
        QCOMPARE(services.ReadMidiSettings(), chosen);
        QCOMPARE(services.ReadLastDir(), QStringLiteral("/banks"));
        // Reading the raw keys through a store of its own pins their names: a renamed key would
        // still pass the round trip above, but would lose what users have stored.
        const std::unique_ptr<QSettings> store = OpenNativeSettings();
        QCOMPARE(store->value(QStringLiteral("MidiPort")).toString(), chosen.port);
        QCOMPARE(store->value(QStringLiteral("MidiInPort")).toString(), chosen.inPort);
        QCOMPARE(store->value(QStringLiteral("LastDir")).toString(), QStringLiteral("/banks"));
    }

    // The safe answer is the default: Enter does not send.
    void confirm_defaultsToTheSafeAnswer() {
        QtPlatformServices services;
        QWidget parent;
        QString shownText;
        // Confirm returns only when its box is answered, so the answer has to come from the second
        // callback, which gets the box while it is open.
        const bool byEnter =
            AnswerBox([&] { return services.Confirm(&parent, QStringLiteral("Replace?"), "Send"); },
                      [&](QMessageBox& box) {
                          shownText = box.text();
                          QTest::keyClick(&box, Qt::Key_Return);
                      });
        QVERIFY(!byEnter);
        QCOMPARE(shownText, QStringLiteral("Replace?"));

        const bool bySend =
            AnswerBox([&] { return services.Confirm(&parent, QStringLiteral("Replace?"), "Send"); },
                      [](QMessageBox& box) {
                          for (QAbstractButton* button : box.buttons())
                              if (button->text() == QStringLiteral("Send"))
                                  button->click();
                      });
        QVERIFY(bySend);
    }

    // The progress dialog holds up nothing, counts, and can be dropped from
    // inside its own cancel, as the window does.
    void progress_countsAndCancelsWithoutBlocking() {
        QtPlatformServices services;
        QWidget parent;
        parent.show();
        // Declared before the callback that captures it by reference. The callback destroys the
        // view while the view's own cancel is still running, so the view must not touch its
        // members after making that call.
        std::unique_ptr<ProgressView> view;
        int cancels = 0;
        view = services.OpenProgress(&parent, QStringLiteral("Sending..."), 128, [&] {
            ++cancels;
            view.reset();
        });
        auto* shown = parent.findChild<QProgressDialog*>();
        QVERIFY(shown != nullptr);
        // Turns null when the dialog is destroyed, which the last check needs; the plain pointer
        // would dangle.
        QPointer<QProgressDialog> dialog(shown);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->labelText(), QStringLiteral("Sending..."));
        view->SetValue(5);
        QCOMPARE(dialog->findChild<QProgressBar*>()->value(), 5);
        QCOMPARE(dialog->findChild<QProgressBar*>()->maximum(), 128);

        QPushButton* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        // The click runs the callback before it returns, so its effects can be checked at once.
        // The dialog may be destroyed later from the event loop, hence the final wait.
        cancel->click();
        QCOMPARE(cancels, 1);
        QVERIFY(view == nullptr);
        QTRY_VERIFY(dialog.isNull());
    }
};

AN1X_WINDOW_TEST_MAIN(MidiDialogsTest)
#include "MidiDialogsTest.moc"
