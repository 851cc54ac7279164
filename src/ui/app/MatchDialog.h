#pragma once

#include "ui/shared/MatchQuestion.h"

#include <optional>

class QWidget;

namespace an1x::ui {

// The dialog that asks how far a search toward a recording goes: the rounds,
// a distance to stop at sooner, the note; it says what the rounds chosen
// cost as they change. Nothing when cancelled.
std::optional<MatchAnswer> RunMatchDialog(QWidget* parent, const MatchQuestion& question);

} // namespace an1x::ui
