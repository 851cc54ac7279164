// What the main window tells about breeding from nothing: a run from a chosen
// position that holds no sound is refused in a box, the label under the
// settings counts the children of a run that came from such positions, and a
// bank file unlike the synth's is named once as it loads.

#include "sound/ForeignBank.h"
#include "ui/main/Main.h"
#include "ui/shared/PlatformServices.h"

#include <QFileInfo>
#include <QLabel>

namespace an1x::ui {
namespace {

// Under the label of the settings the next run follows; room for two lines.
constexpr QRect kEmptyPositionsPlace(400, 442, 172, 30);

// The list's own step, as the window names it above the list.
QString ListName(BankList list) {
    return list == BankList::First ? QStringLiteral("First bank") : QStringLiteral("Second bank");
}

QString EmptyPositionsText(int count) {
    if (count == 0)
        return {};
    return count == 1 ? QStringLiteral("1 child came from an empty position")
                      : QStringLiteral("%1 children came from empty positions").arg(count);
}

} // namespace

bool TfrmMain::RefusedEmptyChoice(bool mutation) {
    if (!IsSetUp())
        return false;
    const std::optional<BankList> empty = session->EmptyChoice(mutation);
    if (!empty)
        return false;
    services.ShowMessage(this, QStringLiteral("%1: position %2 holds no sound.\n\nNothing is "
                                              "bred from it; choose one that holds a sound.")
                                   .arg(ListName(*empty))
                                   .arg(session->Selected(*empty) + 1));
    return true;
}

// Made on first use, beside the settings label, in its font.
void TfrmMain::ShowEmptyPositions() {
    const std::shared_ptr<const OffspringOrigins>& origins = session->Origins();
    const QString text = EmptyPositionsText(origins ? origins->ChildrenOfEmptyPositions() : 0);
    if (emptyPositionsLabel == nullptr) {
        if (text.isEmpty())
            return;
        emptyPositionsLabel = new QLabel(centralWidget());
        emptyPositionsLabel->setObjectName(QStringLiteral("LabelEmptyPositions"));
        emptyPositionsLabel->setGeometry(kEmptyPositionsPlace);
        emptyPositionsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        emptyPositionsLabel->setWordWrap(true);
        emptyPositionsLabel->setFont(steeringLabel->font());
    }
    emptyPositionsLabel->setText(text);
    emptyPositionsLabel->setVisible(!text.isEmpty());
}

void TfrmMain::TellIfForeign(BankList list, const QString& path) {
    if (!sound::LooksForeign(session->Bank(list)))
        return;
    services.ShowMessage(this, QStringLiteral("%1 does not look like an AN1x bank: most of its "
                                              "sounds hold values the synth does not accept, "
                                              "and what is bred from them is noise.")
                                   .arg(QFileInfo(path).fileName()));
}

} // namespace an1x::ui
