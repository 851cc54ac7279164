#include "ui/app/Start.h"

#include "ui/app/Application.h"
#include "ui/app/FontSettingsWarmUp.h"
#include "ui/app/QtPlatformServices.h"
#include "ui/app/StartArguments.h"
#include "ui/main/Main.h"
#include "ui/shared/Pictures.h"

#include <cstdlib>
#include <exception>

namespace an1x::ui {
namespace {

// The build gives the project's version.
constexpr const char* kVersion = AN1X_VERSION;

} // namespace

int RunApplication(int& argc, char** argv) {
    const FontSettingsWarmUp fontSettings;
    SplicorApplication application(argc, argv);
    try {
        QApplication::setApplicationDisplayName(kApplicationTitle);
        // Names the data folder that holds the keepers, alike on every platform.
        QApplication::setApplicationName(QStringLiteral("an1x-splicor"));
        QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
        QApplication::setWindowIcon(WindowIcon());
        // What Qt leaves of the arguments: the banks to open, or a question.
        const StartRequest request = ReadStartArguments(QApplication::arguments());
        if (request.kind != StartRequest::Kind::kOpen)
            return TellStartRequest(request);

        QtPlatformServices services;
        // The About window is made when it is first asked for.
        TfrmMain frmMain(services);
        frmMain.OpenAtStart(request.banks);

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
