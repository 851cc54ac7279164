#pragma once

#include "breeding/crossing/BreedingRun.h"

class QListWidget;

namespace an1x::ui {

// The row height of every bank list.
inline constexpr int kListRowHeight = 14;

// Rows of the given height, whatever the font asks for.
void SetRowHeight(QListWidget& list, int height);

// Replaces the list's entries with the bank's sounds, position p showing the
// sound in slot order[p] (slot order when no order is given). Nothing is
// selected afterwards.
void FillList(QListWidget& list, const CAN1xEditDoc& bank, const PopulationOrder& order);
void FillList(QListWidget& list, const CAN1xEditDoc& bank);

// The selected position, or kNoSelection.
int SelectedPosition(const QListWidget& list);
// Selects `position`; kNoSelection clears the selection.
void SelectPosition(QListWidget& list, int position);

} // namespace an1x::ui
