#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QMimeData;

namespace an1x::ui {

// The bank file a drag carries: exactly one local file whose name ends in
// ".an1" or ".syx". Anything else gives an empty string.
QString DroppedBankFile(const QMimeData* data);

// Lets a list take one bank file dropped from the file manager. The cursor
// refuses every other drag. The file is announced after the drop has ended,
// so that a message about it never holds up the program the drag came from.
class BankDropTarget : public QObject {
    Q_OBJECT

public:
    explicit BankDropTarget(QAbstractItemView& list);

signals:
    void BankDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace an1x::ui
