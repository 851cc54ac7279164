#pragma once

#include "breeding/session/BreedingSession.h"

#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace an1x::ui {

class PlatformServices;

// What the main window tells about breeding from nothing: a run from a
// chosen position that holds no sound is refused in a box, as are a climb
// from a marked pick that holds none and a constriction with no child left
// that holds one; picks that are the same sound are named after the climb;
// the children of a run that came from empty positions are counted for the
// label under the settings; and a bank file unlike the synth's is named once
// as it loads. Boxes open over `window`.
class BreedingNotes {
public:
    BreedingNotes(PlatformServices& services, QWidget& window)
        : services_(services), window_(window) {}

    // True, after a box naming the list and the position, when the run
    // `session` would make next (a mutation or a crossing) starts from a
    // chosen position that holds no sound.
    [[nodiscard]] bool RefusedEmptyChoice(const BreedingSession& session, bool mutation) const;
    // True, after a box naming it, when a marked pick holds no sound.
    [[nodiscard]] bool RefusedEmptyPick(const BreedingSession& session) const;
    // After a climb, one box for each pick that was the same sound as an
    // earlier one (only A, B and C repeat one another).
    void TellRepeatedPicks(const std::vector<std::pair<Pick, Pick>>& repeated) const;
    void TellNothingLeftToConstrict() const;
    // A warning naming the file `path` just loaded into `list` when it does
    // not look like the synth's bank; nothing failed, so nothing is refused.
    void TellIfForeign(const BreedingSession& session, BankList list, const QString& path) const;

    // How many children of the last run came from empty positions, in
    // words; empty when none did.
    static QString EmptyPositionsText(const BreedingSession& session);

private:
    PlatformServices& services_;
    QWidget& window_;
};

} // namespace an1x::ui
