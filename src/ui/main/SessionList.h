#pragma once

#include "breeding/session/BreedingSession.h"

#include <QString>
#include <QStringList>
#include <functional>

class QListWidget;

namespace an1x::ui {

// One of the main window's lists showing what the session holds for it: the
// bank through its order, and the selection. It refills only when the bank
// or the order has changed, so an action costs the lists it touched and
// no more.
//
// A bank is known by its address: the session never changes a document in
// place and keeps the one shown alive until the next action, after which the
// window shows the session again.
class SessionList {
public:
    SessionList(QListWidget& widget, BankList list) : widget_(&widget), list_(list) {}

    QListWidget& Widget() const { return *widget_; }
    BankList List() const { return list_; }

    // Shows the session's bank, order and selection for this list. Returns
    // true when that selected a sound that was not selected before.
    bool Show(const BreedingSession& session);
    // Shows `note` of each sound's slot after its entry (and mark), and
    // `tip` as its tooltip: what its preview says.
    void ShowNotes(const BreedingSession& session, const std::function<QString(int slot)>& note,
                   const std::function<QString(int slot)>& tip);

private:
    QListWidget* widget_;
    BankList list_;
    // The offspring list shows each child's mark after its entry.
    void ShowMarks(const BreedingSession& session);

    const CAN1xEditDoc* shownBank_ = nullptr;
    PopulationOrder shownOrder_{};
    void ShowRow(int row);
    QStringList entries_;
    QStringList marks_;
    QStringList notes_;
};

} // namespace an1x::ui
