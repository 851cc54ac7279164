// An empty Qt main window of a given size: what the desktop program's start
// is measured against (bench/measure-startup.sh). Given a TEXT, the window
// shows it in one label instead, which tells what drawing any text at all
// adds to the start.
//
//   an1x-empty-window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4)
        return 2;
    QMainWindow window;
    if (arguments.size() == 4)
        window.setCentralWidget(new QLabel(arguments[3]));
    else
        window.setCentralWidget(new QWidget);
    window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    window.show();
    return QApplication::exec();
}
