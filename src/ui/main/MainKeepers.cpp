// "Show &keepers..." in the main window's "&Breeding" menu, and the store
// that keeps the keepers between runs.

#include "ui/keepers/KeepersStore.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

#include <QDir>
#include <QPointer>

namespace an1x::ui {

// Reads back what earlier runs kept, before the user can keep anything.
void TfrmMain::StartKeepers() {
    const QString file = services.KeepersFile();
    if (!file.isEmpty()) {
        keepersStore = std::make_unique<KeepersStore>(*session, services, this, file);
        keepersStore->Start();
    }
    // Another copy of the program may change the keepers at any time.
    session->OnKeepersChanged([window = QPointer<TfrmMain>(this)](const Keepers&) {
        if (window)
            window->EnableBreedingItems();
    });
    EnableBreedingItems();
}

bool TfrmMain::KeepersMayClose() {
    if (!IsSetUp() || !keepersStore)
        return true;
    keepersStore->Flush();
    const std::size_t count = session->GetKeepers().Size();
    if (count == 0 || keepersStore->Stored())
        return true;
    const QString kept = count == 1 ? QStringLiteral("the sound kept is")
                                    : QStringLiteral("the %1 sounds kept are").arg(count);
    const QString text = QStringLiteral("The keepers could not be stored in %1, so %2 lost when "
                                        "the program closes.\n\nSave them as a bank file first?")
                             .arg(QDir::toNativeSeparators(keepersStore->Path()), kept);
    switch (services.AskToSave(this, text, QStringLiteral("Save as Bank..."),
                               QStringLiteral("Close Anyway"))) {
    case PlatformServices::SaveAnswer::Discard:
        return true;
    case PlatformServices::SaveAnswer::Cancel:
        return false;
    case PlatformServices::SaveAnswer::Save:
        break;
    }
    // Closes only once they are saved; a failed save says why.
    const QString path = services.GetSaveFileName(this, lastDir);
    if (path.isEmpty())
        return false;
    if (std::string reason; !session->SaveKeepers(ToFileSystemPath(path), reason)) {
        ShowFileError(services, this, reason);
        return false;
    }
    RememberFolderOf(path);
    return true;
}

// The last change is written before the session goes.
void TfrmMain::StopKeepers() {
    keepersWindow.reset();
    keepersStore.reset();
}

// Opens the keepers window, which drives the same session through Perform
// and follows every change of the keepers.
void TfrmMain::ShowKeepers() {
    if (!IsSetUp())
        return;
    if (!keepersWindow) {
        keepersWindow = std::make_unique<TfrmKeepers>(*session, services, midiMenu, this);
        keepersWindow->SetPerform(
            [this](const TfrmKeepers::Action& action) { return Perform(action); });
        keepersWindow->ShareFolder([this] { return lastDir; },
                                   [this](const QString& path) { RememberFolderOf(path); });
        // Undo and Redo reach the steps taken there from there too.
        keepersWindow->addActions({components->Undo1, components->Redo1});
        // The sound page follows a keeper selected there.
        connect(keepersWindow.get(), &TfrmKeepers::keeperSelected, this,
                [this] { SoundSelected(SoundSource::Keepers); });
    }
    keepersWindow->ShowKeepers();
}

bool TfrmMain::CanShowKeepers() const {
    return true;
}

} // namespace an1x::ui
