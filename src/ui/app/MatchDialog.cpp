/*
 * Builds a form on the stack, runs it modally and reads the answer from its widgets once it is
 * accepted. The widgets belong to the dialog, so they can be read until the function returns and
 * go with it, after a cancel too. The question supplies the line about the pitch, the note chosen
 * at first and, through MatchCost, the cost shown.
 */
#include "ui/app/MatchDialog.h"

#include "ui/midi/MidiSettingsDialog.h"
#include "ui/shared/PreviewSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace an1x::ui {
namespace {

// Where the distance to stop at starts: a sound that near is hard to tell
// from the recording on the stand-in synth of the tests.
constexpr double kSuggestedUntil = 0.05;

// The note is named in both cases, so it must be set even when no pitch was heard. The pitch is
// rounded to one decimal: 220.04 shows as 220.0.
QString Heard(const MatchQuestion& question) {
    if (!question.pitchHz)
        return QStringLiteral("No pitch was heard in %1; its sounds are played on %2.")
            .arg(question.target, NoteName(question.note));
    return QStringLiteral("%1 sounds at about %2 Hz, nearest %3.")
        .arg(question.target)
        .arg(*question.pitchHz, 0, 'f', 1)
        .arg(NoteName(question.note));
}

} // namespace

std::optional<MatchAnswer> RunMatchDialog(QWidget* parent, const MatchQuestion& question) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Match a recording"));
    auto* layout = new QFormLayout(&dialog);
    auto* heard = new QLabel(Heard(question), &dialog);
    heard->setWordWrap(true);
    layout->addRow(heard);

    auto* rounds = new QSpinBox(&dialog);
    rounds->setObjectName(QStringLiteral("MatchRounds"));
    // The range comes before the value, since a spin box clamps what it is given to the range it
    // has at that moment.
    rounds->setRange(kFewestMatchRounds, kMostMatchRounds);
    rounds->setValue(MatchAnswer{}.rounds);
    layout->addRow(QStringLiteral("&Rounds:"), rounds);

    auto* stopSooner = new QCheckBox(QStringLiteral("&Stop at a distance of"), &dialog);
    auto* until = new QDoubleSpinBox(&dialog);
    until->setRange(0.001, kFarthestUntil);
    until->setDecimals(3);
    until->setSingleStep(0.01);
    until->setValue(kSuggestedUntil);
    // toggled fires only on a change, so the state that goes with the unticked box is set by hand.
    until->setEnabled(false);
    QObject::connect(stopSooner, &QCheckBox::toggled, until, &QWidget::setEnabled);
    layout->addRow(stopSooner, until);

    auto* note = new QComboBox(&dialog);
    for (int number = kLowestNote; number <= kHighestNote; ++number)
        note->addItem(NoteName(number), number);
    // Items run upward from kLowestNote without gaps, so the index is the note less the lowest:
    // were that 36, note 60 would be item 24. A note outside the range selects nothing.
    note->setCurrentIndex(question.note - kLowestNote);
    layout->addRow(QStringLiteral("&Note:"), note);

    auto* cost = new QLabel(&dialog);
    cost->setWordWrap(true);
    // `question` can be held by reference because exec() returns, and the dialog goes, before the
    // caller's question does.
    const auto showCost = [&question, cost](int count) {
        cost->setText(MatchCost(question, count) + QLatin1Char('.'));
    };
    // The first value was set before the connection below exists, so the cost is filled in once
    // here.
    showCost(rounds->value());
    QObject::connect(rounds, &QSpinBox::valueChanged, cost, showCost);
    layout->addRow(cost);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QPushButton* start = buttons->addButton(QStringLiteral("&Match"), QDialogButtonBox::AcceptRole);
    start->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    dialog.setMinimumWidth(460);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    MatchAnswer answer;
    answer.rounds = rounds->value();
    // Unticked, `until` keeps MatchAnswer's own default; the 0.05 waiting in the disabled field
    // does not reach the answer.
    if (stopSooner->isChecked())
        answer.until = until->value();
    // The item's data is the note number itself, not its index.
    answer.note = note->currentData().toInt();
    return answer;
}

} // namespace an1x::ui
