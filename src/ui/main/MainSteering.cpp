// The main window's steering of the breeding: the steering menu's items go
// to the end of the "&Breeding" menu, and its summary to the label under the
// Generate button.

#include "ui/main/Main.h"
#include "ui_Main.h"

#include <QLabel>

namespace an1x::ui {
namespace {

// Under the Generate button and the Adjust Pitch box, between the second
// and the offspring list; room for four lines.
constexpr QRect kSteeringLabelPlace(400, 380, 172, 60);

} // namespace

void TfrmMain::SetUpSteering() {
    steering_.AddTo(*components_->Breeding1);
    steeringLabel_ = new QLabel(centralWidget());
    steeringLabel_->setObjectName(QStringLiteral("LabelSteering"));
    steeringLabel_->setGeometry(kSteeringLabelPlace);
    steeringLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    steeringLabel_->setWordWrap(true);
    steeringLabel_->setText(steering_.Summary());
    connect(&steering_, &SteeringMenu::SummaryChanged, steeringLabel_, &QLabel::setText);
}

} // namespace an1x::ui
