#include "ui/main/ListLoader.h"

#include "sysex/BankFile.h"
#include "ui/main/BreedingNotes.h"
#include "ui/main/TypedBankName.h"
#include "ui/midi/MidiMenu.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/ListName.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/PlatformServices.h"
#include "ui/shared/RememberedFolder.h"

#include <QDir>
#include <iterator>

namespace an1x::ui {

bool ListLoader::ReadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path,
                              std::string& reason) {
    return sysex::LoadRegularBankFile(bank, path, reason);
}

void ListLoader::OpenChosen(BankList list) {
    if (session_ == nullptr)
        return;
    const QString typed = services_.GetOpenFileName(&window_, folder_.Folder());
    if (typed.isEmpty())
        return;
    const TypedBankName name = BankFileNamed(typed);
    if (!Open(list, name.path, Origin::Typed) || name.alsoThere.isEmpty())
        return;
    services_.ShowMessage(
        &window_,
        QStringLiteral("Opened %1, the name typed with \".%2\" added. The file %3, named as "
                       "typed, is there too and was not opened; to open it, give it a name "
                       "that ends in \".%2\" or \".syx\".")
            .arg(QDir::toNativeSeparators(name.path), QLatin1String(kBankFileSuffix),
                 QDir::toNativeSeparators(name.alsoThere)),
        QString(), PlatformServices::MessageKind::Information);
}

void ListLoader::OpenDropped(BankList list, const QString& path) {
    // One that does not open has said why in its box; nothing follows.
    static_cast<void>(Open(list, path, Origin::Dropped));
}

void ListLoader::OpenNamedAtStart(const QStringList& banks) {
    const BankList lists[] = {BankList::First, BankList::Second};
    // Each that does not open has said why; the next is opened all the same.
    for (qsizetype i = 0; i < banks.size() && i < std::ssize(lists); ++i)
        static_cast<void>(Open(lists[i], banks[i], Origin::NamedAtStart));
    if (banks.size() <= std::ssize(lists))
        return;
    QStringList leftOut;
    for (const QString& bank : banks.sliced(std::ssize(lists)))
        leftOut.append(QDir::toNativeSeparators(bank));
    services_.ShowMessage(&window_,
                          QStringLiteral("Only the first two banks named were opened, into "
                                         "the first and the second list. These were left "
                                         "out:\n\n%1")
                              .arg(leftOut.join(QLatin1Char('\n'))),
                          QString(), PlatformServices::MessageKind::Information);
}

bool ListLoader::Open(BankList list, const QString& path, Origin origin) {
    const std::filesystem::path file = ToFileSystemPath(path);
    if (!PerformLoad(
            [&](BreedingSession& s, std::string& reason) { return s.LoadBank(list, file, reason); },
            origin == Origin::Dropped ? QString() : path))
        return false;
    folder_.RememberFolderOf(path);
    notes_.TellIfForeign(*session_, list, path);
    return true;
}

// The first bank's file is read into the offspring document too. When only
// that second reading fails, the load goes on and the box says why that
// reading failed, as a failed load's box does.
bool ListLoader::PerformLoad(const SessionLoad& load, const QString& namedFile) {
    if (session_ == nullptr)
        return false;
    std::string reason;
    const bool loaded = load(*session_, reason);
    if (reason.empty())
        return loaded;
    if (namedFile.isEmpty())
        ShowFileError(services_, &window_, reason);
    else
        ShowFileError(services_, &window_, FileAction::Read, namedFile, reason);
    return loaded;
}

// What arrives goes into the list as a bank file read there would.
void ListLoader::ReceiveBank(BankList list) {
    if (session_ == nullptr)
        return;
    midi_.ReceiveBank(&window_, ListName(list), [this, list](const sysex::BankReceiver& receiver) {
        // A bank that does not load has said why in its box; nothing follows.
        static_cast<void>(PerformLoad([&](BreedingSession& s, std::string& reason) {
            return s.LoadBank(
                list,
                [&](CAN1xEditDoc& bank, std::string& why) { return receiver.LoadInto(bank, why); },
                reason);
        }));
    });
}

void ListLoader::ReceiveVoice(BankList list) {
    if (session_ == nullptr)
        return;
    const std::optional<int> voice = services_.AskVoiceNumber(&window_);
    if (!voice)
        return;
    const int selected = session_->Selected(list);
    const QString name = QStringLiteral("position %1 of %2")
                             .arg(selected == kNoSelection ? 1 : selected + 1)
                             .arg(ListName(list));
    midi_.ReceiveVoice(
        &window_, *voice - 1, name, [this, list](const sysex::BankReceiver& receiver) {
            const sysex::Voice& received = receiver.Voices().front();
            // Only the offspring list refuses a sound, and `list` is a parent's.
            if (session_ != nullptr)
                static_cast<void>(session_->PutSound(list, {received.sound, received.supplement}));
        });
}

} // namespace an1x::ui
