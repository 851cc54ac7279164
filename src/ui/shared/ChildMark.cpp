/*
 * Puts a child's mark into text: a pick wins over a drop, and pick 1 becomes "B", counting from
 * "A".
 */
#include "ui/shared/ChildMark.h"

namespace an1x::ui {

QString MarkOf(const BreedingSession& session, int position) {
    if (const int pick = session.PickAt(position); pick != kNoSelection)
        return QString(QChar(u'A' + pick));
    const bool dropped = position >= 0 && session.Drops()[static_cast<std::size_t>(position)];
    return dropped ? QStringLiteral("x") : QString();
}

} // namespace an1x::ui
