#pragma once

#include <QString>

namespace an1x::ui {

// The bank file a name from the open dialog stands for. A name without an
// ending (no dot in it) is the bank file of that name with ".an1" added, as
// Windows' dialogs add a filter's ending; where the name as typed is a file
// too, the user is told which of the two was opened.
struct TypedBankName {
    QString path;
    // The name as typed, when ".an1" was added and a file of that name is
    // there as well; empty otherwise.
    QString alsoThere;
};

TypedBankName BankFileNamed(const QString& typed);

} // namespace an1x::ui
