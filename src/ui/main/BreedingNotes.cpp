/*
 * Words the messages about empty positions, empty or repeated picks and foreign banks, and shows
 * them over the main window. The session is only read here: it finds the case, and these methods
 * put it into text. The two Refused methods return true once their box has been shown, so the
 * caller only has to stop.
 */
#include "ui/main/BreedingNotes.h"

#include "sound/ForeignBank.h"
#include "ui/shared/PlatformServices.h"

#include <QFileInfo>

namespace an1x::ui {
namespace {

// The list's own step, as the window names it above the list.
QString ListName(BankList list) {
    return list == BankList::First ? QStringLiteral("First bank") : QStringLiteral("Second bank");
}

// Values count up from the letter A, so 2 reads "Pick C". Z is caught first because it is named in
// words.
QString PickName(Pick pick) {
    return pick == Pick::Z ? QStringLiteral("The pick of the round before")
                           : QStringLiteral("Pick %1").arg(QChar(u'A' + static_cast<int>(pick)));
}

} // namespace

bool BreedingNotes::RefusedEmptyChoice(const BreedingSession& session, bool mutation) const {
    const std::optional<BankList> empty = session.EmptyChoice(mutation);
    if (!empty)
        return false;
    // Positions count from 0 in the session and from 1 on screen, so 11 is shown as 12.
    services_.ShowMessage(&window_, QStringLiteral("%1: position %2 holds no sound.\n\nNothing is "
                                                   "bred from it; choose one that holds a sound.")
                                        .arg(ListName(*empty))
                                        .arg(session.Selected(*empty) + 1));
    return true;
}

bool BreedingNotes::RefusedEmptyPick(const BreedingSession& session) const {
    const std::optional<Pick> empty = session.EmptyMarkedPick();
    if (!empty)
        return false;
    services_.ShowMessage(&window_, QStringLiteral("%1 holds no sound.\n\nNothing is climbed "
                                                   "from it; pick a child that holds a sound.")
                                        .arg(PickName(*empty)));
    return true;
}

void BreedingNotes::TellRepeatedPicks(const std::vector<std::pair<Pick, Pick>>& repeated) const {
    // Each pair holds the repeat first and the earlier pick second: values 2 and 0 read "Pick C is
    // the same sound as pick A". No pairs, no box.
    for (const auto& [repeat, first] : repeated)
        services_.ShowMessage(&window_, QStringLiteral("%1 is the same sound as pick %2: the "
                                                       "round grows from them as from one pick.")
                                            .arg(PickName(repeat))
                                            .arg(QChar(u'A' + static_cast<int>(first))));
}

void BreedingNotes::TellNothingLeftToConstrict() const {
    services_.ShowMessage(&window_, QStringLiteral("No child left holds a sound.\n\nNothing is "
                                                   "constricted; drop fewer children."));
}

void BreedingNotes::TellIfForeign(const BreedingSession& session, BankList list,
                                  const QString& path) const {
    const std::string why = sound::ForeignReason(session.Bank(list));
    if (why.empty())
        return;
    // Both texts go into one arg call, which fills them in together, so a "%2" within a file name
    // is not taken for a place to fill.
    services_.ShowMessage(&window_,
                          QStringLiteral("%1 does not look like an AN1x bank: %2, and what is "
                                         "bred from it is noise.")
                              .arg(QFileInfo(path).fileName(), QString::fromStdString(why)),
                          QString(), PlatformServices::MessageKind::Warning);
}

QString BreedingNotes::EmptyPositionsText(const BreedingSession& session) {
    // Without origins the count is 0, which gives an empty text just as a run with no such
    // children does.
    const std::shared_ptr<const OffspringOrigins>& origins = session.Origins();
    const int count = origins ? origins->ChildrenOfEmptyPositions() : 0;
    if (count == 0)
        return {};
    return count == 1 ? QStringLiteral("1 child came from an empty position")
                      : QStringLiteral("%1 children came from empty positions").arg(count);
}

} // namespace an1x::ui
