/*
 * Shows a read-only list of the program's parts, built by Text() from the kLicensedComponents
 * table, above a Close button. Text() also names the folder that TextsPlace() works out; both are
 * static, so the list can be had without opening a window.
 */
#include "ui/about/LicencesWindow.h"

#include "LicensedComponents.h"
#include "ui/shared/Fonts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace an1x::ui {
namespace {

constexpr QSize kSize(560, 300);

} // namespace

LicencesWindow::LicencesWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Licences"));
    setFont(WindowFont());
    auto* text = new QPlainTextEdit(Text(), this);
    text->setObjectName(QStringLiteral("LicencesText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so pressing it emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(kSize);
}

QString LicencesWindow::Text() {
    QString text = QStringLiteral("AN1x Splicor is made of these parts, each under its own "
                                  "licence:\n\n");
    for (const LicensedComponent& part : kLicensedComponents) {
        text += QStringLiteral("%1 %2: %3\n")
                    .arg(QLatin1String(part.name), QLatin1String(part.version),
                         QLatin1String(part.licence));
        // A part with an empty source gets no source line.
        if (*part.source != '\0')
            text += QStringLiteral("    source: Debian's source package %1\n")
                        .arg(QLatin1String(part.source));
    }
    text += QStringLiteral("\nThe licences' whole texts are in %1. Debian's source packages "
                           "are fetched with apt-get source PACKAGE=VERSION.\n")
                .arg(QDir::toNativeSeparators(TextsPlace()));
    return text;
}

// Resolved against the program's own folder, not the working directory, so the result does not
// depend on where the program was started. cleanPath folds any ".." away: "/opt/x/bin/../doc"
// becomes "/opt/x/doc".
QString LicencesWindow::TextsPlace() {
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .absoluteFilePath(QLatin1String(kLicenceTextsPlace)));
}

} // namespace an1x::ui
