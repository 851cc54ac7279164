// "Show kee&pers..." in the main window's "&Breeding" menu, and the store
// that keeps the keepers between runs.

#include "ui/keepers/KeepersStore.h"
#include "ui/keepers/KeepersWindow.h"
#include "ui/main/Main.h"
#include "ui/shared/PlatformServices.h"
#include "ui_Main.h"

namespace an1x::ui {

// Reads back what earlier runs kept, before the user can keep anything.
void TfrmMain::StartKeepers() {
    const QString file = services_.KeepersFile();
    if (!file.isEmpty()) {
        keepersStore_ = std::make_unique<KeepersStore>(*session_, services_, this, file);
        keepersStore_->Start();
    }
    unsaved_.Start(*session_, keepersStore_.get());
    FollowSession();
    EnableBreedingItems();
}

// The last change is written before the session goes.
void TfrmMain::StopKeepers() {
    keepersWindow_.reset();
    unsaved_.Stop();
    keepersStore_.reset();
}

// Opens the keepers window, which drives the same session and follows every
// change of the keepers.
void TfrmMain::ShowKeepers() {
    if (!IsSetUp())
        return;
    if (!keepersWindow_) {
        keepersWindow_ = std::make_unique<TfrmKeepers>(*session_, services_, midiMenu_, this);
        keepersWindow_->ShareFolder(
            [this] { return lastDir.Folder(); },
            [this](const QString& path) { lastDir.RememberFolderOf(path); });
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
