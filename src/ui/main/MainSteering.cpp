// The main window's steering of the breeding: the steering menu's items go
// to the end of the "&Breeding" menu, and its summary to the label under the
// Generate button; under it, a label counts the children of a run that came
// from empty positions.

#include "ui/main/Main.h"
#include "ui_Main.h"

#include <QLabel>

namespace an1x::ui {
namespace {

// Under the Generate button and the Adjust Pitch box, between the second
// and the offspring list; room for four lines.
constexpr QRect kSteeringLabelPlace(400, 380, 172, 60);
// Under the label of the settings the next run follows; room for two lines.
constexpr QRect kEmptyPositionsPlace(400, 442, 172, 30);

QLabel* NoteLabel(QWidget& parent, const QString& name, const QRect& place) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

void TfrmMain::SetUpSteering() {
    steering_.AddTo(*components_->Breeding1);
    steeringLabel_ =
        NoteLabel(*centralWidget(), QStringLiteral("LabelSteering"), kSteeringLabelPlace);
    steeringLabel_->setText(steering_.Summary());
    connect(&steering_, &SteeringMenu::SummaryChanged, steeringLabel_, &QLabel::setText);
}

// Made on first use, beside the settings label, in its font.
void TfrmMain::ShowEmptyPositions() {
    const QString text = BreedingNotes::EmptyPositionsText(*session_);
    if (emptyPositionsLabel_ == nullptr) {
        if (text.isEmpty())
            return;
        emptyPositionsLabel_ = NoteLabel(*centralWidget(), QStringLiteral("LabelEmptyPositions"),
                                         kEmptyPositionsPlace);
        emptyPositionsLabel_->setFont(steeringLabel_->font());
    }
    emptyPositionsLabel_->setText(text);
    emptyPositionsLabel_->setVisible(!text.isEmpty());
}

} // namespace an1x::ui
