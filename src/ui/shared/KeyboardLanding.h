#pragma once

#include <QObject>

class QAbstractItemView;

namespace an1x::ui {

// Makes the keyboard select the item it lands on as it enters a list (by
// Alt+1, Alt+2, Alt+3 or Tab): a list entered with nothing selected selects
// its current item, the first when it has none. Without it the list shows
// an item focused but not selected, and a key that stays on it (Home on the
// first) selects nothing, so Ctrl+K keeps nothing.
class SelectsWhereKeyboardLands : public QObject {
    Q_OBJECT

public:
    // Lives as long as `list`.
    explicit SelectsWhereKeyboardLands(QAbstractItemView& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView& list_;
};

} // namespace an1x::ui
