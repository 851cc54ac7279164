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
    const std::optional<BankList> empty = session_->EmptyChoice(mutation);
    if (!empty)
        return false;
    services_.ShowMessage(this, QStringLiteral("%1: position %2 holds no sound.\n\nNothing is "
                                               "bred from it; choose one that holds a sound.")
                                    .arg(ListName(*empty))
                                    .arg(session_->Selected(*empty) + 1));
    return true;
}

namespace {

QString PickName(Pick pick) {
    return pick == Pick::Z ? QStringLiteral("The pick of the round before")
                           : QStringLiteral("Pick %1").arg(QChar(u'A' + static_cast<int>(pick)));
}

} // namespace

bool TfrmMain::RefusedEmptyPick() {
    if (!IsSetUp())
        return false;
    const std::optional<Pick> empty = session_->EmptyMarkedPick();
    if (!empty)
        return false;
    services_.ShowMessage(this, QStringLiteral("%1 holds no sound.\n\nNothing is climbed from "
                                               "it; pick a child that holds a sound.")
                                    .arg(PickName(*empty)));
    return true;
}

void TfrmMain::TellRepeatedPicks(const std::vector<std::pair<Pick, Pick>>& repeated) {
    // Only A, B and C repeat one another.
    for (const auto& [repeat, first] : repeated)
        services_.ShowMessage(this, QStringLiteral("%1 is the same sound as pick %2: the round "
                                                   "grows from them as from one pick.")
                                        .arg(PickName(repeat))
                                        .arg(QChar(u'A' + static_cast<int>(first))));
}

void TfrmMain::TellNothingLeftToConstrict() {
    services_.ShowMessage(this, QStringLiteral("No child left holds a sound.\n\nNothing is "
                                               "constricted; drop fewer children."));
}

// Made on first use, beside the settings label, in its font.
void TfrmMain::ShowEmptyPositions() {
    const std::shared_ptr<const OffspringOrigins>& origins = session_->Origins();
    const QString text = EmptyPositionsText(origins ? origins->ChildrenOfEmptyPositions() : 0);
    if (emptyPositionsLabel_ == nullptr) {
        if (text.isEmpty())
            return;
        emptyPositionsLabel_ = new QLabel(centralWidget());
        emptyPositionsLabel_->setObjectName(QStringLiteral("LabelEmptyPositions"));
        emptyPositionsLabel_->setGeometry(kEmptyPositionsPlace);
        emptyPositionsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        emptyPositionsLabel_->setWordWrap(true);
        emptyPositionsLabel_->setFont(steeringLabel_->font());
    }
    emptyPositionsLabel_->setText(text);
    emptyPositionsLabel_->setVisible(!text.isEmpty());
}

void TfrmMain::TellIfForeign(BankList list, const QString& path) {
    const std::string why = sound::ForeignReason(session_->Bank(list));
    if (why.empty())
        return;
    // Nothing failed: the bank is open, only perhaps not what the user meant.
    services_.ShowMessage(this,
                          QStringLiteral("%1 does not look like an AN1x bank: %2, and what is "
                                         "bred from it is noise.")
                              .arg(QFileInfo(path).fileName(), QString::fromStdString(why)),
                          QString(), PlatformServices::MessageKind::Warning);
}

} // namespace an1x::ui
