// "Show kee&pers..." in the main window's "&Breeding" menu, and the store
// that keeps the keepers between runs.

#include "ui/keepers/KeepersStore.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

#include <QDir>

namespace an1x::ui {

// Reads back what earlier runs kept, before the user can keep anything.
void TfrmMain::StartKeepers() {
    const QString file = services_.KeepersFile();
    if (!file.isEmpty()) {
        keepersStore_ = std::make_unique<KeepersStore>(*session_, services_, this, file);
        keepersStore_->Start();
    }
    FollowSession();
    EnableBreedingItems();
}

bool TfrmMain::KeepersMayClose() {
    if (!IsSetUp() || !keepersStore_)
        return true;
    keepersStore_->Flush();
    const std::size_t count = session_->GetKeepers().Size();
    if (count == 0 || keepersStore_->Stored())
        return true;
    // The file may hold some of them, from before the write that failed.
    const std::size_t lost = keepersStore_->UnstoredCount();
    const QString folder = QDir::toNativeSeparators(keepersStore_->Path());
    QString text;
    if (lost >= count) {
        const QString kept = count == 1 ? QStringLiteral("the sound kept is")
                                        : QStringLiteral("the %1 sounds kept are").arg(count);
        text = QStringLiteral("The keepers could not be stored in %1, so %2 lost when the "
                              "program closes.")
                   .arg(folder, kept);
    } else {
        text = QStringLiteral("Not all the keepers could be stored in %1: %2 of the %3 sounds "
                              "kept %4 not in it, and lost when the program closes; the "
                              "file holds the other %5.")
                   .arg(folder)
                   .arg(lost)
                   .arg(count)
                   .arg(lost == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                   .arg(count - lost);
    }
    text += QStringLiteral("\n\nSave them as a bank file first?");
    return MayCloseAfterAsking(text, [this] { return SaveKeepers(); });
}

bool TfrmMain::SaveKeepers() {
    const QString path = services_.GetSaveFileName(this, lastDir);
    if (path.isEmpty())
        return false;
    if (std::string reason; !session_->SaveKeepers(ToFileSystemPath(path), reason)) {
        ShowFileError(services_, this, FileAction::Write, path, reason);
        return false;
    }
    RememberFolderOf(path);
    return true;
}

// The last change is written before the session goes.
void TfrmMain::StopKeepers() {
    keepersWindow_.reset();
    keepersStore_.reset();
}

// Opens the keepers window, which drives the same session and follows every
// change of the keepers.
void TfrmMain::ShowKeepers() {
    if (!IsSetUp())
        return;
    if (!keepersWindow_) {
        keepersWindow_ = std::make_unique<TfrmKeepers>(*session_, services_, midiMenu_, this);
        keepersWindow_->ShareFolder([this] { return lastDir; },
                                    [this](const QString& path) { RememberFolderOf(path); });
        // Undo and Redo reach the steps taken there from there too.
        keepersWindow_->addActions({components_->Undo1, components_->Redo1});
        // The sound page follows a keeper selected there.
        connect(keepersWindow_.get(), &TfrmKeepers::KeeperSelected, this,
                [this] { soundPage_.SelectKeeper(); });
        ConnectKeepersPreviews();
    }
    keepersWindow_->ShowKeepers();
}

} // namespace an1x::ui
