#include "ui/main/SessionList.h"

#include "ui/shared/ListRows.h"

#include <QListWidget>

namespace an1x::ui {

bool SessionList::Show(const BreedingSession& session) {
    const CAN1xEditDoc* bank = session.Listed(list_);
    const PopulationOrder* order = session.Order(list_);
    const bool refill = bank != shownBank_ || (order != nullptr && *order != shownOrder_);
    if (refill) {
        if (bank == nullptr)
            widget_->clear();
        else if (order != nullptr)
            FillList(*widget_, *bank, *order);
        else
            FillList(*widget_, *bank);
        shownBank_ = bank;
        if (order != nullptr)
            shownOrder_ = *order;
    }
    const int selected = bank != nullptr ? session.Selected(list_) : kNoSelection;
    if (!refill && selected == SelectedPosition(*widget_))
        return false;
    SelectPosition(*widget_, selected);
    return selected != kNoSelection;
}

} // namespace an1x::ui
