/*
 * Turns one bank file dragged onto a list into a BankDropped signal. An event filter on the list's
 * viewport answers the drag's enter, move and drop events with the same check, so what the cursor
 * promises is what the drop takes.
 */
#include "ui/main/BankDrop.h"

#include "ui/shared/PlatformServices.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace an1x::ui {
namespace {

// The file is only read, so the drop is always a copy: accepting a proposed
// move would let the file manager delete the user's bank afterwards.
bool AcceptAsCopy(QDropEvent& event) {
    if (DroppedBankFile(event.mimeData()).isEmpty() ||
        !(event.possibleActions() & Qt::CopyAction)) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace

QString DroppedBankFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    // Only the name counts, in either case: "A.SYX" passes, while "Asyx" lacks the dot.
    for (const char* suffix : {kBankFileSuffix, kSysexFileSuffix})
        if (path.endsWith(QLatin1Char('.') + QLatin1String(suffix), Qt::CaseInsensitive))
            return path;
    return {};
}

BankDropTarget::BankDropTarget(QAbstractItemView& list) : QObject(&list) {
    list.setAcceptDrops(true);
    list.viewport()->setAcceptDrops(true);
    // A scroll area's drag events arrive at its viewport, so the filter sits there.
    list.viewport()->installEventFilter(this);
}

bool BankDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        AcceptAsCopy(*static_cast<QDropEvent*>(event));
        // Stops the view's own drag handling from changing the answer.
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!AcceptAsCopy(*drop))
            return true;
        // Read now, because the drag's data may be gone when the queued signal runs.
        const QString path = DroppedBankFile(drop->mimeData());
        QMetaObject::invokeMethod(
            this, [this, path] { emit BankDropped(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace an1x::ui
