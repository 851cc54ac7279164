// An empty Qt main window of a given size: what the desktop program's start
// is measured against (bench/measure-startup.sh).
//
//   an1x-empty-window WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    window.show();
    return QApplication::exec();
}
