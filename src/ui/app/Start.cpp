#include "ui/app/Start.h"

#include "Version.h"
#include "ui/app/Application.h"
#include "ui/app/FontSettingsWarmUp.h"
#include "ui/app/QtPlatformServices.h"
#include "ui/app/RunningCopy.h"
#include "ui/app/StartArguments.h"
#include "ui/main/Main.h"
#include "ui/shared/Pictures.h"
#include "ui/shared/Placement.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace an1x::ui {
namespace {

void NameTheApplication() {
    // Names the data folder that holds the keepers, alike on every platform.
    QCoreApplication::setApplicationName(QStringLiteral("an1x-splicor"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProjectVersion));
}

// Whether the arguments ask to be told something ("--help", "--version")
// rather than to open the window. Only the options before "--" count.
bool AsksToBeTold(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char* telling : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], telling) == 0)
                return true;
    }
    return false;
}

// Tells what the arguments ask for without a display, so that "--help" and
// "--version" work over ssh, from a command prompt and in a package's
// checks: the application object that needs one is never made.
int TellWithoutDisplay(int& argc, char** argv) {
    const QCoreApplication application(argc, argv);
    NameTheApplication();
    return TellStartRequest(ReadStartArguments(QCoreApplication::arguments()));
}

} // namespace

int RunApplication(int& argc, char** argv) {
    if (AsksToBeTold(argc, argv))
        return TellWithoutDisplay(argc, argv);
    const FontSettingsWarmUp fontSettings;
    SplicorApplication application(argc, argv);
    try {
        QApplication::setApplicationDisplayName(kApplicationTitle);
        NameTheApplication();
        QApplication::setWindowIcon(WindowIcon());
        // What Qt leaves of the arguments: the banks to open, or a question.
        const StartRequest request = ReadStartArguments(QApplication::arguments());
        if (request.kind != StartRequest::Kind::Open)
            return TellStartRequest(request);

        QtPlatformServices services;
        // The About window is made when it is first asked for.
        TfrmMain frmMain(services);
        frmMain.OpenAtStart(request.banks);
        // A copy started while others run opens where it does not hide them.
        const RunningCopy copy;
        CascadeOnScreen(frmMain, copy.Number());

        frmMain.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // Only what escapes start-up lands here: the application's notify()
        // shows and swallows what event handlers throw.
        application.ShowException(error);
        return EXIT_FAILURE;
    }
}

} // namespace an1x::ui
