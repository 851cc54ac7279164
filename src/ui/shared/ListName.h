#pragma once

#include "breeding/session/BreedingSession.h"

#include <QString>

namespace an1x::ui {

// How the user is told about the sounds of one of the main window's lists,
// lower case, as in "Record the previews of the first list?".
inline QString ListName(BankList list) {
    switch (list) {
    case BankList::First:
        return QStringLiteral("the first list");
    case BankList::Second:
        return QStringLiteral("the second list");
    case BankList::Offspring:
        break;
    }
    return QStringLiteral("the offspring bank");
}

} // namespace an1x::ui
