/*
 * Words a search's cost for the user: MatchCost multiplies the sounds to play by the seconds each
 * needs, and TimeText rounds that total and picks its units.
 */
#include "ui/shared/MatchQuestion.h"

#include <algorithm>
#include <cmath>

namespace an1x::ui {

QString TimeText(double seconds) {
    const long whole = std::lround(std::max(0.0, seconds));
    if (whole < 60)
        return QStringLiteral("%1 s").arg(whole);
    if (whole < 3600)
        return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60);
    // Rounds to whole minutes before splitting off the hours, so 7199 s becomes 120 minutes and
    // reads "2 h 0 min", not "1 h 60 min".
    const long minutes = (whole + 30) / 60;
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

QString MatchCost(const MatchQuestion& question, int rounds) {
    const int sounds = question.startSounds + rounds * question.roundSounds;
    return QStringLiteral("%1 round%2 of %3 sounds after the %4 started from, each about %5: "
                          "about %6 at most")
        .arg(rounds)
        .arg(rounds == 1 ? QString() : QStringLiteral("s"))
        .arg(question.roundSounds)
        .arg(question.startSounds)
        .arg(QString::number(question.secondsPerSound, 'f', 1) + QStringLiteral(" s"))
        .arg(TimeText(sounds * question.secondsPerSound));
}

} // namespace an1x::ui
