// The label under the settings that counts the children of a run that came
// from empty positions; what it says is the breeding notes'.

#include "ui/main/Main.h"

#include <QLabel>

namespace an1x::ui {
namespace {

// Under the label of the settings the next run follows; room for two lines.
constexpr QRect kEmptyPositionsPlace(400, 442, 172, 30);

} // namespace

// Made on first use, beside the settings label, in its font.
void TfrmMain::ShowEmptyPositions() {
    const QString text = BreedingNotes::EmptyPositionsText(*session_);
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

} // namespace an1x::ui
