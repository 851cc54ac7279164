/*
 * Adds the bank ending where the last part of the typed path has no dot; dots in folder names do
 * not count, and an existing folder stays as typed.
 */
#include "ui/main/TypedBankName.h"

#include "ui/shared/PlatformServices.h"

#include <QFileInfo>

namespace an1x::ui {

TypedBankName BankFileNamed(const QString& typed) {
    const QFileInfo file(typed);
    if (file.fileName().contains(QLatin1Char('.')) || file.isDir())
        return {typed, QString()};
    return {typed + QLatin1Char('.') + QLatin1String(kBankFileSuffix),
            file.isFile() ? typed : QString()};
}

} // namespace an1x::ui
