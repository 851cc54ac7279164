#pragma once

#include "breeding/session/BreedingSession.h"

#include <QString>

namespace an1x::ui {

// The user's mark on a child of the offspring list: "A", "B" or "C" for a
// pick, "x" for one to drop, empty for none. The list and the sound page's
// map show the same.
QString MarkOf(const BreedingSession& session, int position);

} // namespace an1x::ui
