#include "ui/Start.h"

#include "ui/Application.h"
#include "ui/Main.h"
#include "ui/Pictures.h"
#include "ui/QtPlatformServices.h"

#include <cstdlib>
#include <exception>

namespace an1x::ui {

int RunApplication(int& argc, char** argv) {
    SplicorApplication application(argc, argv);
    try {
        QApplication::setApplicationDisplayName(kApplicationTitle);
        // Names the data folder that holds the keepers, alike on every platform.
        QApplication::setApplicationName(QStringLiteral("an1x-splicor"));
        QApplication::setWindowIcon(WindowIcon());

        QtPlatformServices services;
        // The About window is made when it is first asked for.
        TfrmMain frmMain(services);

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
