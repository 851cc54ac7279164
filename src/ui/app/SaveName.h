#pragma once

#include <QString>

namespace an1x::ui {

// What the save dialog offers: banks first, SysEx as a kind of its own, so
// that choosing it gives a bare name ".syx".
inline constexpr char kBankSaveFilter[] = "AN1x banks (*.an1);;SysEx Files (*.syx)";

// The ending a bare name gets under the save dialog's filter `filter` (one
// of kBankSaveFilter's or kSysexFileFilter): its first pattern's.
QString SuffixOfFilter(const QString& filter);

// The name the user typed, where a dialog added its default ending to a name
// that had one of a kind the program writes: Windows' own dialog turns
// "kids.syx" into "kids.syx.an1" under the bank filter, and "x.an1" into
// "x.an1.syx" under the SysEx one. So the kind written follows the name
// typed, and only a name without such an ending gets the filter's. Any other
// name is returned as it is.
QString NameAsTyped(const QString& chosen);

} // namespace an1x::ui
