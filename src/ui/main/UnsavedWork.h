#pragma once

#include "breeding/session/BreedingSession.h"
#include "ui/midi/MidiMenu.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace an1x::ui {

class KeepersStore;
class PlatformServices;
class RememberedFolder;

// The children the offspring list shows, as a save, a send and an export
// take them: even when a first bank loaded since has replaced the document
// the next run breeds into.
VoicesToSend OffspringVoices(const BreedingSession& session);

// What is lost when the program closes, and the asking before it does: the
// children the offspring list shows where they were not saved since they
// were made (Undo and Redo can bring back children saved before, which need
// no asking), and keepers the store could not write. For each it asks
// whether to save them as a bank file first, close anyway or stay. Boxes and
// file dialogs open over `window`, the dialogs in the remembered folder,
// which becomes that of what was saved.
class UnsavedWork {
public:
    UnsavedWork(PlatformServices& services, QWidget& window, RememberedFolder& folder,
                MidiMenu& midi)
        : services_(services), window_(window), folder_(folder), midi_(midi) {}

    // Holds what `session` holds, its keepers stored by `store` (none when
    // nothing is stored this run), until Stop; before and after, nothing is
    // lost.
    void Start(BreedingSession& session, KeepersStore* store);
    void Stop();

    // Saves the children the offspring list shows to a file the user
    // chooses, as SysEx for a name ending in ".syx" and as a bank file for
    // any other; true once they are saved. A save that failed has said why.
    [[nodiscard]] bool SaveOffspring();

    // True when the window may close: nothing is lost, or the user saved it
    // or chose to close anyway.
    [[nodiscard]] bool MayClose();

private:
    bool OffspringUnsaved() const;
    [[nodiscard]] bool OffspringMayClose();
    // The file may hold some of the keepers, from before the write that
    // failed: the question counts only those it lacks.
    [[nodiscard]] bool KeepersMayClose();
    [[nodiscard]] bool SaveKeepers();
    // Asks, with `text`, whether to save first (`save`, true once it is
    // saved), close anyway or stay; true when the window may close.
    [[nodiscard]] bool MayCloseAfterAsking(const QString& text, const std::function<bool()>& save);

    PlatformServices& services_;
    QWidget& window_;
    RememberedFolder& folder_;
    MidiMenu& midi_;
    BreedingSession* session_ = nullptr;
    KeepersStore* store_ = nullptr;
    // The sounds of the children saved last, to tell whether the offspring
    // list shows others.
    std::optional<PerSlot<SoundRecord>> savedChildren_;
};

} // namespace an1x::ui
