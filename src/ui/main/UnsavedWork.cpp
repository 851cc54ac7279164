/*
 * Decides whether the window may close, asking first about unsaved children and then about keepers
 * missing from the store's file. Start lends it the session and the store, and Stop takes them
 * back; with no session there is nothing to ask. Children count as saved when their sounds equal
 * those remembered at the last successful save. Both questions go through one helper, which runs
 * the matching save and lets the window close if that succeeds.
 */
#include "ui/main/UnsavedWork.h"

#include "midi/SynthLink.h"
#include "ui/keepers/KeepersStore.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/ListName.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"
#include "ui/shared/RememberedFolder.h"

#include <QDir>

namespace an1x::ui {

VoicesToSend OffspringVoices(const BreedingSession& session) {
    return {session.Bank(BankList::Offspring), midi::kBankVoices, ListName(BankList::Offspring)};
}

void UnsavedWork::Start(BreedingSession& session, KeepersStore* store) {
    session_ = &session;
    store_ = store;
}

void UnsavedWork::Stop() {
    session_ = nullptr;
    store_ = nullptr;
}

bool UnsavedWork::SaveOffspring() {
    if (session_ == nullptr)
        return false;
    const QString path = services_.GetSaveFileName(&window_, folder_.Folder());
    if (path.isEmpty())
        return false;
    if (!midi_.SaveBank(&window_, OffspringVoices(*session_), path))
        return false;
    // Remembered after the save has succeeded, so a cancelled or failed save leaves the children
    // counted as unsaved. This is a copy of the sounds, which later rounds do not touch.
    savedChildren_ = session_->Bank(BankList::Offspring).Contents().sounds;
    folder_.RememberFolderOf(path);
    return true;
}

bool UnsavedWork::MayClose() {
    // The children come first: if the user stays because of them, the keepers are not asked about.
    return OffspringMayClose() && KeepersMayClose();
}

bool UnsavedWork::OffspringUnsaved() const {
    // Before the first save savedChildren_ is empty, and an empty optional differs from any value,
    // so generated children then count as unsaved.
    return session_ != nullptr && session_->Generated() &&
           savedChildren_ != session_->Bank(BankList::Offspring).Contents().sounds;
}

bool UnsavedWork::OffspringMayClose() {
    if (!OffspringUnsaved())
        return true;
    const QString text =
        QStringLiteral("The %1 children in the offspring list were not saved, so they are lost "
                       "when the program closes.\n\nSave them as a bank file first?")
            .arg(midi::kBankVoices);
    return MayCloseAfterAsking(text, [this] { return SaveOffspring(); });
}

bool UnsavedWork::KeepersMayClose() {
    if (session_ == nullptr || store_ == nullptr)
        return true;
    // Flushed before Stored and UnstoredCount are read, so that they answer for the keepers as
    // they are at closing.
    store_->Flush();
    const std::size_t count = session_->GetKeepers().Size();
    if (count == 0 || store_->Stored())
        return true;
    const std::size_t lost = store_->UnstoredCount();
    const QString folder = QDir::toNativeSeparators(store_->Path());
    QString text;
    // With 5 keepers and 2 unstored, the other branch says 2 of the 5 are lost and the file holds
    // the other 3. Using >= also keeps count - lost, which is unsigned, from wrapping below zero.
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

// Needs a session: KeepersMayClose, its caller, has checked for one. False for a cancelled file
// dialog as well as a failed write, and either keeps the window open.
bool UnsavedWork::SaveKeepers() {
    const QString path = services_.GetSaveFileName(&window_, folder_.Folder());
    if (path.isEmpty())
        return false;
    if (std::string reason; !session_->SaveKeepers(ToFileSystemPath(path), reason)) {
        ShowFileError(services_, &window_, FileAction::Write, path, reason);
        return false;
    }
    folder_.RememberFolderOf(path);
    return true;
}

// Discard closes without saving and Cancel stays. For Save the result of save decides, so
// cancelling the file dialog that follows also stays.
bool UnsavedWork::MayCloseAfterAsking(const QString& text, const std::function<bool()>& save) {
    switch (services_.AskToSave(&window_, text, QStringLiteral("Save as Bank..."),
                                QStringLiteral("Close Anyway"))) {
    case PlatformServices::SaveAnswer::Discard:
        return true;
    case PlatformServices::SaveAnswer::Cancel:
        return false;
    case PlatformServices::SaveAnswer::Save:
        break;
    }
    // Closes only once it is saved; a failed save has said why.
    return save();
}

} // namespace an1x::ui
