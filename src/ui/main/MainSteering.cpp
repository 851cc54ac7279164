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
    steering.AddTo(*components->Breeding1);
    steeringLabel = new QLabel(centralWidget());
    steeringLabel->setObjectName(QStringLiteral("LabelSteering"));
    steeringLabel->setGeometry(kSteeringLabelPlace);
    steeringLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    steeringLabel->setWordWrap(true);
    steeringLabel->setText(steering.Summary());
    connect(&steering, &SteeringMenu::SummaryChanged, steeringLabel, &QLabel::setText);
}

} // namespace an1x::ui
