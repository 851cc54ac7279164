#include "ui/app/QtPlatformServices.h"

#include "preview/PreviewCache.h"
#include "ui/app/LastDirSetting.h"
#include "ui/app/MatchDialog.h"
#include "ui/app/SaveName.h"
#include "ui/keepers/KeepersStore.h"
#include "ui/midi/MidiSettingsDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace an1x::ui {
namespace {

QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& initialFolder,
                      const char* filter) {
    QFileDialog dialog(parent, QString(),
                       initialFolder.isEmpty() ? FirstDialogFolder() : initialFolder,
                       QLatin1String(filter));
    dialog.setAcceptMode(mode);
    // Also for opening: a typed name that does not exist goes on to the load,
    // which reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A bare name gets the ending of the kind chosen in a save dialog. The
    // open dialog gives a name as typed: the window adds the ending itself,
    // so that it knows when it did (TypedBankName).
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(SuffixOfFilter(dialog.selectedNameFilter()));
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& kind) { dialog.setDefaultSuffix(SuffixOfFilter(kind)); });
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

// The name typed in a save dialog. Windows' own dialog adds its default
// ending to a name that has another ("kids.syx.an1"); Qt's own dialogs
// elsewhere add one only to a bare name, so there a name is as chosen. The
// dialog asked before replacing the name it made up, not the one typed:
// that one is asked about here.
QString ChosenSaveName(QWidget* parent, const QString& chosen) {
#ifdef Q_OS_WIN
    const QString typed = NameAsTyped(chosen);
    if (typed == chosen || !QFileInfo::exists(typed))
        return typed;
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("%1 already exists.\nDo you want to replace it?")
                        .arg(QFileInfo(typed).fileName()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? typed : QString();
#else
    static_cast<void>(parent);
    return chosen;
#endif
}

QString RunSaveDialog(QWidget* parent, const QString& initialFolder, const char* filter) {
    // A save dialog asks before it replaces an existing file.
    const QString chosen = RunFileDialog(parent, QFileDialog::AcceptSave, initialFolder, filter);
    return chosen.isEmpty() ? chosen : ChosenSaveName(parent, chosen);
}

// A window-modal progress dialog shown without a local event loop: the
// window's own loop keeps running, so the sends behind it go on.
class QtProgressView : public ProgressView {
public:
    QtProgressView(QWidget* parent, const QString& text, int total, std::function<void()> cancelled)
        : dialog_(new QProgressDialog(text, QObject::tr("Cancel"), 0, total, parent)),
          bar_(new QProgressBar) {
        dialog_->setBar(bar_);
        bar_->setRange(0, total);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        QObject::connect(dialog_, &QProgressDialog::canceled, dialog_, std::move(cancelled));
        dialog_->show();
    }

    // The dialog may be dropped from inside its own cancel signal, so it is
    // deleted once control is back in the event loop.
    ~QtProgressView() override {
        if (dialog_ == nullptr)
            return;
        dialog_->disconnect();
        dialog_->hide();
        dialog_->deleteLater();
    }

    // Set on the bar, not the dialog: a modal progress dialog's setValue()
    // runs the event loop itself, and the sends must not be nested in it.
    void SetValue(int done) override {
        if (bar_ != nullptr)
            bar_->setValue(done);
    }
    void SetText(const QString& text) override {
        if (dialog_ != nullptr)
            dialog_->setLabelText(text);
    }

private:
    QPointer<QProgressDialog> dialog_;
    QPointer<QProgressBar> bar_;
};

// What the system's message box shows as its title when the program gives
// none: Windows' own default, for a failure; the others take the system's
// words for their kind and its icon.
struct MessageLook {
    const char* title;
    QMessageBox::Icon icon;
};

MessageLook LookOf(PlatformServices::MessageKind kind) {
    switch (kind) {
    case PlatformServices::MessageKind::Warning:
        return {"Warning", QMessageBox::Warning};
    case PlatformServices::MessageKind::Information:
        return {"Information", QMessageBox::Information};
    case PlatformServices::MessageKind::Error:
        break;
    }
    return {"Error", QMessageBox::NoIcon};
}

// Qt's platform plugins add the application's display name to every window
// title that does not already end with it ("Error - AN1x Splicor"). While
// this lives there is no display name, so a native window made meanwhile
// keeps its title alone. Without a display name of its own the application
// shows its name only in untitled windows, and this leaves it alone.
class WithoutDisplayName {
public:
    WithoutDisplayName()
        : saved_(QGuiApplication::applicationDisplayName()),
          set_(saved_ != QCoreApplication::applicationName()) {
        if (set_)
            QGuiApplication::setApplicationDisplayName(QString());
    }
    ~WithoutDisplayName() {
        if (set_)
            QGuiApplication::setApplicationDisplayName(saved_);
    }
    WithoutDisplayName(const WithoutDisplayName&) = delete;
    WithoutDisplayName& operator=(const WithoutDisplayName&) = delete;

private:
    QString saved_;
    bool set_;
};

} // namespace

QString QtPlatformServices::GetOpenFileName(QWidget* parent, const QString& initialFolder) {
    return RunFileDialog(parent, QFileDialog::AcceptOpen, initialFolder, kBankFileFilter);
}

QString QtPlatformServices::GetAudioFileName(QWidget* parent, const QString& initialFolder) {
    return RunFileDialog(parent, QFileDialog::AcceptOpen, initialFolder, kAudioFileFilter);
}

std::optional<MatchAnswer> QtPlatformServices::AskMatch(QWidget* parent,
                                                        const MatchQuestion& question) {
    return RunMatchDialog(parent, question);
}

QString QtPlatformServices::GetSaveFileName(QWidget* parent, const QString& initialFolder) {
    return RunSaveDialog(parent, initialFolder, kBankSaveFilter);
}

void QtPlatformServices::ShowMessage(QWidget* parent, const QString& text, const QString& detail,
                                     MessageKind kind) {
    const MessageLook look = LookOf(kind);
    QMessageBox box(look.icon, QString::fromLatin1(look.title), text, QMessageBox::Ok, parent);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    {
        const WithoutDisplayName captionAlone;
        box.winId();
    }
    box.exec();
}

QString QtPlatformServices::ReadLastDir() {
    return ui::ReadLastDir(*OpenNativeSettings());
}

void QtPlatformServices::WriteLastDir(const QString& folder) {
    ui::WriteLastDir(*OpenNativeSettings(), folder);
}

QString QtPlatformServices::KeepersFile() {
    return KeepersStore::DefaultPath();
}

midi::MidiSettings QtPlatformServices::ReadMidiSettings() {
    return midi::ReadMidiSettings(*OpenNativeSettings());
}

bool QtPlatformServices::WriteMidiSettings(const midi::MidiSettings& settings) {
    return midi::WriteMidiSettings(*OpenNativeSettings(), settings);
}

bool QtPlatformServices::EditMidiSettings(QWidget* parent, const SettingsChoices& choices,
                                          midi::MidiSettings& settings, PreviewSettings& preview) {
    TfrmMidiSettings dialog(settings, preview, choices, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.Settings();
    preview = dialog.Previews();
    return true;
}

PreviewSettings QtPlatformServices::ReadPreviewSettings() {
    return ui::ReadPreviewSettings(*OpenNativeSettings());
}

bool QtPlatformServices::WritePreviewSettings(const PreviewSettings& settings) {
    return ui::WritePreviewSettings(*OpenNativeSettings(), settings);
}

QString QtPlatformServices::PreviewCacheFolder() {
    return QString::fromStdString(preview::DefaultCacheFolder().string());
}

QString QtPlatformServices::GetSysexSaveFileName(QWidget* parent, const QString& initialFolder) {
    return RunSaveDialog(parent, initialFolder, kSysexFileFilter);
}

bool QtPlatformServices::Confirm(QWidget* parent, const QString& text, const QString& goAhead) {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Cancel, parent);
    QPushButton* yes = box.addButton(goAhead, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == yes;
}

PlatformServices::SaveAnswer QtPlatformServices::AskToSave(QWidget* parent, const QString& text,
                                                           const QString& save,
                                                           const QString& discard) {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Cancel, parent);
    QPushButton* saveButton = box.addButton(save, QMessageBox::AcceptRole);
    QPushButton* discardButton = box.addButton(discard, QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == saveButton)
        return SaveAnswer::Save;
    return box.clickedButton() == discardButton ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

std::unique_ptr<ProgressView> QtPlatformServices::OpenProgress(QWidget* parent, const QString& text,
                                                               int total,
                                                               std::function<void()> cancelled) {
    return std::make_unique<QtProgressView>(parent, text, total, std::move(cancelled));
}

std::optional<int> QtPlatformServices::AskVoiceNumber(QWidget* parent) {
    bool ok = false;
    const int voice = QInputDialog::getInt(parent, QStringLiteral("Receive one synth voice"),
                                           QStringLiteral("The synth's user &voice (1 to 128):"), 1,
                                           1, 128, 1, &ok);
    return ok ? std::optional<int>(voice) : std::nullopt;
}

std::optional<int> QtPlatformServices::AskAmount(QWidget* parent, int current) {
    bool ok = false;
    const int percent = QInputDialog::getInt(
        parent, QString(), QStringLiteral("Breeding amount in percent:"), current, 0, 100, 1, &ok);
    return ok ? std::optional<int>(percent) : std::nullopt;
}

std::optional<MutationStrength>
QtPlatformServices::AskMutationStrength(QWidget* parent, const MutationStrength& current) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Mutation strength"));
    auto* layout = new QFormLayout(&dialog);
    const auto percentBox = [&](int value) {
        auto* box = new QSpinBox(&dialog);
        box->setRange(0, 100);
        box->setSuffix(QStringLiteral(" %"));
        box->setValue(value);
        return box;
    };
    QSpinBox* rate = percentBox(current.rate);
    QSpinBox* depth = percentBox(current.depth);
    layout->addRow(QStringLiteral("&Rate (chance of each parameter to change):"), rate);
    layout->addRow(QStringLiteral("&Depth (how far a number moves):"), depth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return MutationStrength{rate->value(), depth->value()};
}

bool QtPlatformServices::ReadWholeParameters() {
    return ReadWholeParametersSetting(*OpenNativeSettings());
}

bool QtPlatformServices::WriteWholeParameters(bool whole) {
    return WriteWholeParametersSetting(*OpenNativeSettings(), whole);
}

QMap<QString, QString> QtPlatformServices::ReadLockSets() {
    return ReadLockSetsSetting(*OpenNativeSettings());
}

bool QtPlatformServices::WriteLockSets(const QMap<QString, QString>& sets) {
    return WriteLockSetsSetting(*OpenNativeSettings(), sets);
}

std::optional<QString> QtPlatformServices::AskLockSetName(QWidget* parent, const QStringList& names,
                                                          bool saving) {
    bool ok = false;
    const QString name = QInputDialog::getItem(
        parent, saving ? QStringLiteral("Save locks") : QStringLiteral("Load locks"),
        saving ? QStringLiteral("Save the locked parameters as:")
               : QStringLiteral("Load the locked parameters of:"),
        names, 0, saving, &ok);
    if (!ok || name.trimmed().isEmpty())
        return std::nullopt;
    return name.trimmed();
}

} // namespace an1x::ui
