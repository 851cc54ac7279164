/*
 * Settles a save name's ending by matching the dialog's filter and the chosen name.
 */
#include "ui/app/SaveName.h"

#include "ui/shared/PlatformServices.h"

#include <QRegularExpression>

namespace an1x::ui {

QString SuffixOfFilter(const QString& filter) {
    // Captures the first pattern's ending up to a space, ";" or ")"; no match gives an empty
    // string.
    static const QRegularExpression pattern(QStringLiteral(R"(\(\*\.([^ ;)]+))"));
    return pattern.match(filter).captured(1);
}

QString NameAsTyped(const QString& chosen) {
    // A stem before both endings: ".syx.an1" alone is a hidden file's name.
    static const QRegularExpression doubled(
        QStringLiteral(R"(^(.*[^/\\]\.(%1|%2))\.(%1|%2)$)")
            .arg(QLatin1String(kBankFileSuffix), QLatin1String(kSysexFileSuffix)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = doubled.match(chosen);
    // Only the last ending goes: "x.an1.an1" becomes "x.an1".
    return match.hasMatch() ? match.captured(1) : chosen;
}

} // namespace an1x::ui
