// The desktop program with the stand-in synth of the tests in the synth's
// place: the real window and dialogs, MIDI sent to a port that takes
// anything, and each sound "heard" by rendering the stand-in's tone (a few
// milliseconds apart, so that a round takes a moment to watch). For the
// flow of matching a recording and its screenshot, without a synth.
//
//   demo_match                     the program, on the stand-in
//   demo_match --target OUT BANK   writes a recording to match: the fourth
//                                  sound of BANK with its filter and
//                                  envelope moved, as the stand-in plays it

#include "FakeMidiOutput.h"
#include "StandInTone.h"
#include "bank/CAN1xEditDoc.h"
#include "preview/PreviewFile.h"
#include "ui/app/Application.h"
#include "ui/app/QtPlatformServices.h"
#include "ui/main/Main.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

using namespace an1x;

namespace {

constexpr char kStandInPort[] = "Fake: synth";
// What each sound takes: enough to watch the rounds go by.
constexpr std::chrono::milliseconds kEachSound(4);

class PacedRenderer : public test::StandInRenderer {
public:
    bool Play(const sysex::Voice& voice, const preview::RecordingSettings& settings,
              preview::Preview& heard, std::string& reason) override {
        std::this_thread::sleep_for(kEachSound);
        return StandInRenderer::Play(voice, settings, heard, reason);
    }
};

class StandInServices : public ui::QtPlatformServices {
public:
    midi::MidiOutput& MidiOutput() override { return output_; }
    midi::MidiSettings ReadMidiSettings() override {
        return midi::MidiSettings(QString::fromLatin1(kStandInPort));
    }
    bool WriteMidiSettings(const midi::MidiSettings&) override { return true; }
    std::unique_ptr<audio::SoundPlayer> OpenSoundPlayer(midi::MidiOutput&,
                                                        const midi::MidiSettings&,
                                                        const ui::PreviewSettings&,
                                                        std::string&) override {
        return std::make_unique<PacedRenderer>();
    }

private:
    test::FakeMidiOutput output_;
};

int WriteTarget(const char* out, const char* bankPath) {
    CAN1xEditDoc bank;
    std::string reason;
    if (bank.Load(bankPath, reason) != 1) {
        std::fprintf(stderr, "demo_match: %s: %s\n", bankPath, reason.c_str());
        return 1;
    }
    sysex::Voice hidden{bank.Sound(3), bank.Supplement(3)};
    auto tone = test::StandInTone::Of(hidden);
    tone.cutoff = 45;
    tone.resonance = 80;
    tone.decay = 70;
    tone.sustain = 60;
    tone.volume = 110;
    tone.WriteTo(hidden.sound, hidden.supplement);
    if (!preview::WriteFlacFile(out, test::RenderStandIn(hidden, preview::RecordingSettings{}),
                                reason)) {
        std::fprintf(stderr, "demo_match: %s: %s\n", out, reason.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--target") == 0)
        return WriteTarget(argv[2], argv[3]);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("an1x-splicor"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ui::kApplicationTitle));
    StandInServices services;
    ui::TfrmMain window(services);
    window.show();
    return QApplication::exec();
}
