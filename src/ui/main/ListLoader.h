#pragma once

#include "breeding/session/BreedingSession.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace an1x::ui {

class BreedingNotes;
class MidiMenu;
class PlatformServices;
class RememberedFolder;

// Loads the first and the second list, in every way a list gets a bank:
// a file chosen in the dialog, dropped on the list, or named at start, and a
// bank received from the synth; and a voice received into a list's selected
// position. Each is a step of the session, undone as a load is. The error
// box names the file where the user cannot tell which it was from what they
// did: one named at start, and one from the dialog, which may have added the
// ending. A bank file that opened is named when it looks unlike the synth's,
// and its folder is remembered. Boxes and the dialog open over `window`, the
// dialog in the remembered folder.
class ListLoader {
public:
    ListLoader(PlatformServices& services, QWidget& window, RememberedFolder& folder,
               MidiMenu& midi, const BreedingNotes& notes)
        : services_(services), window_(window), folder_(folder), midi_(midi), notes_(notes) {}

    // How the window reads a bank file, for every way a list gets one, the
    // session's reader: a SysEx file or an .an1 file, told apart by its
    // first byte. A pipe is refused, as the window must not wait for a
    // writer that may never come.
    [[nodiscard]] static bool ReadBankFile(CAN1xEditDoc& bank, const std::filesystem::path& path,
                                           std::string& reason);

    // Loads into the session from now on, until Stop; before and after,
    // nothing loads.
    void Start(BreedingSession& session) { session_ = &session; }
    void Stop() { session_ = nullptr; }

    // What a "..." button does: asks for a bank file and opens it into
    // `list`, saying which file it opened where the name typed could stand
    // for two.
    void OpenChosen(BankList list);
    // A bank file dropped on `list`; one that does not open has said why.
    void OpenDropped(BankList list, const QString& path);
    // Opens the first two banks named at start into the first and the
    // second list, and says which it left out.
    void OpenNamedAtStart(const QStringList& banks);

    // Receives the synth's 128 user voices into `list`.
    void ReceiveBank(BankList list);
    // Receives a user voice the user names into the selected position of
    // `list`, or its first where none is selected.
    void ReceiveVoice(BankList list);

private:
    // Runs one of the session's loads, and shows why a file could not be
    // read in the error box, which names `namedFile` when it is not empty.
    // True when the bank loaded.
    using SessionLoad = std::function<bool(BreedingSession&, std::string& reason)>;
    [[nodiscard]] bool PerformLoad(const SessionLoad& load, const QString& namedFile = QString());
    enum class Origin { Dropped, Typed, NamedAtStart };
    [[nodiscard]] bool Open(BankList list, const QString& path, Origin origin);

    PlatformServices& services_;
    QWidget& window_;
    RememberedFolder& folder_;
    MidiMenu& midi_;
    const BreedingNotes& notes_;
    BreedingSession* session_ = nullptr;
};

} // namespace an1x::ui
