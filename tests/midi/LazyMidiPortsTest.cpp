/*
 * Checks the MIDI ports that load their module on demand, from a list of folders. Where no folder
 * yields a usable module, each call must report one and the same reason. Where one does, the lazy
 * ports are compared with RtMidi ports made directly, so no expected port names depend on the
 * machine.
 */
#include "midi/LazyMidiPorts.h"

#include "NoJackServer.h"
#include "midi/RtMidiInput.h"
#include "midi/RtMidiOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace an1x::midi {
namespace {

using test::NoJackServer;

// Where the build put the module, and its file name.
const QString kModuleDir = QStringLiteral(AN1X_MIDI_PORTS_DIR);
constexpr char kModuleFile[] = AN1X_MIDI_PORTS_FILE;
constexpr char kNotAvailable[] = "MIDI is not available: ";

// Framed by F0 and F7 as one complete SysEx message; it only has to be something to send, as no
// port is ever open here.
const std::uint8_t kMessage[] = {0xF0, 0x43, 0x00, 0x5C, 0x00, 0x00, 0x10, 0x0E, 0x00, 0x62, 0xF7};

// The folders a stand-in is given, made in a scratch folder of the test's.
using Folders = std::function<QStringList(const QTemporaryDir& scratch)>;

// Every call that reports fails with the reason, which names the module;
// nothing is listed, open or received.
void ExpectUnavailable(const QStringList& folders) {
    LazyMidiOutput output(folders, "an1x-test");
    EXPECT_EQ(output.OpenPort(), "");
    EXPECT_TRUE(output.ListPorts().empty());
    // The output's reason is the measure for the rest: Open and Send must repeat it word for word,
    // and so must the input's Open.
    const std::string reason = output.Missing();
    EXPECT_EQ(output.Open("ALSA: any port"), reason);
    EXPECT_TRUE(reason.starts_with(kNotAvailable)) << reason;
    EXPECT_NE(reason.find(kModuleFile), std::string::npos) << reason;
    EXPECT_EQ(output.Send(kMessage), reason);
    output.Close();
    EXPECT_EQ(output.OpenPort(), "");

    LazyMidiInput input(folders, "an1x-test");
    EXPECT_TRUE(input.ListPorts().empty());
    EXPECT_EQ(input.Open("ALSA: any port"), reason);
    // Receive has no way to give a reason, so it returns nothing.
    EXPECT_EQ(input.Receive(std::chrono::milliseconds(0)), std::nullopt);
    input.Close();
    EXPECT_EQ(input.OpenPort(), "");
}

TEST(LazyMidiPorts, withoutTheModuleEveryCallFailsWithTheReason) {
    // The folders are made by a function because each case gets a scratch folder of its own, which
    // exists only once the loop reaches it.
    const struct {
        const char* what;
        Folders folders;
    } cases[] = {
        {"no folder", [](const QTemporaryDir&) { return QStringList(); }},
        {"a folder without the module",
         [](const QTemporaryDir& scratch) { return QStringList{scratch.path()}; }},
        // Only known places count, never the working folder.
        {"the module's folder as a relative path",
         [](const QTemporaryDir&) {
             // This path does lead to the module from the working folder, so the case fails if
             // relative paths are followed. Should it come out empty, "." names the same folder.
             const QString relative = QDir::current().relativeFilePath(kModuleDir);
             return QStringList{relative.isEmpty() ? QStringLiteral(".") : relative};
         }},
        {"a file by the module's name that is no library",
         [](const QTemporaryDir& scratch) {
             // The file is closed, and its text written out, when the function returns, before any
             // port looks for it.
             QFile file(QDir(scratch.path()).filePath(kModuleFile));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a library");
             return QStringList{scratch.path()};
         }},
        {"an older build's module",
         [](const QTemporaryDir& scratch) {
             // The copy bears the current file name, so it is found like the right module and has
             // to be turned down for what it holds.
             EXPECT_TRUE(QFile::copy(QStringLiteral(AN1X_OLDER_MIDI_PORTS),
                                     QDir(scratch.path()).filePath(kModuleFile)));
             return QStringList{scratch.path()};
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const QTemporaryDir scratch;
        ExpectUnavailable(test.folders(scratch));
    }
}

// Through the module the stand-ins answer as the RtMidi ports themselves;
// the folders before the module's are passed over.
TEST_F(NoJackServer, theModuleAnswersAsRtMidiDoes) {
    const QTemporaryDir scratch;
    // A relative path and an empty folder stand before the right one, so the search must go on
    // past both.
    const QStringList folders{QDir::current().relativeFilePath(kModuleDir), scratch.path(),
                              kModuleDir};
    LazyMidiOutput output(folders, "an1x-test");
    RtMidiOutput rtOutput("an1x-test");
    EXPECT_EQ(output.ListPorts(), rtOutput.ListPorts());
    EXPECT_EQ(output.Missing(), "");
    // None of these can be opened, so both sides must give the same error and leave no port open.
    for (const std::string port : {"JACK: synth:midi_in", "ALSA: no such port", "Nothing"}) {
        EXPECT_EQ(output.Open(port), rtOutput.Open(port)) << port;
        EXPECT_EQ(output.OpenPort(), "");
    }
    // With no port open, this compares the errors for sending without one.
    EXPECT_EQ(output.Send(kMessage), rtOutput.Send(kMessage));

    LazyMidiInput input(folders, "an1x-test");
    RtMidiInput rtInput("an1x-test");
    EXPECT_EQ(input.ListPorts(), rtInput.ListPorts());
    EXPECT_EQ(input.Open("JACK: synth:midi_out"), rtInput.Open("JACK: synth:midi_out"));
    EXPECT_EQ(input.Receive(std::chrono::milliseconds(0)), std::nullopt);
}

} // namespace
} // namespace an1x::midi
