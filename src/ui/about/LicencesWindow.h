#pragma once

#include <QDialog>
#include <QString>

namespace an1x::ui {

// The parts the program is made of, each with its version and licence, and
// where the licences' texts and the libraries' sources are: what the About
// window's "Licences..." shows.
class LicencesWindow : public QDialog {
    Q_OBJECT

public:
    explicit LicencesWindow(QWidget* parent = nullptr);

    // What the window lists, as text.
    static QString Text();
    // Where the installed program's licence texts are.
    static QString TextsPlace();
};

} // namespace an1x::ui
