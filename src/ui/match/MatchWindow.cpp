/*
 * Lays out the search's labels, plot and buttons, and changes them as the search moves on. Started
 * clears what an earlier search left, Progressed and RoundDone bring the figures up to date, and
 * Ended shows the outcome and swaps which buttons work. Stop and Play are passed on as signals, so
 * the window itself neither ends a search nor plays a sound.
 */
#include "ui/match/MatchWindow.h"

#include "ui/shared/MatchQuestion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace an1x::ui {
namespace {

QString Distance(double distance) {
    return QString::number(distance, 'f', 4);
}

} // namespace

MatchWindow::MatchWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("MatchWindow"));
    setWindowTitle(QStringLiteral("Matching a recording"));
    auto* layout = new QVBoxLayout(this);
    // Adds an empty label below what the layout already holds, so the order of these calls is the
    // order on the screen.
    const auto label = [this, layout](const char* name) {
        auto* made = new QLabel(this);
        made->setObjectName(QLatin1String(name));
        made->setWordWrap(true);
        layout->addWidget(made);
        return made;
    };
    target_ = label("MatchTarget");
    round_ = label("MatchRound");
    left_ = label("MatchLeft");
    best_ = label("MatchBest");
    plot_ = new MatchPlot(this);
    plot_->setObjectName(QStringLiteral("MatchPlot"));
    // The stretch of 1 gives the plot the height left over when the window grows.
    layout->addWidget(plot_, 1);
    outcome_ = label("MatchOutcome");

    auto* buttons = new QHBoxLayout;
    play_ = new QPushButton(QStringLiteral("&Play recording, then nearest"), this);
    play_->setObjectName(QStringLiteral("MatchPlay"));
    play_->setEnabled(false);
    stop_ = new QPushButton(QStringLiteral("&Stop"), this);
    stop_->setObjectName(QStringLiteral("MatchStop"));
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setObjectName(QStringLiteral("MatchClose"));
    buttons->addWidget(play_);
    buttons->addStretch();
    buttons->addWidget(stop_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(stop_, &QPushButton::clicked, this, &MatchWindow::StopAsked);
    connect(play_, &QPushButton::clicked, this, &MatchWindow::PlayAsked);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 420);
}

void MatchWindow::Started(const QString& target, int rounds) {
    setWindowTitle(QStringLiteral("Matching a recording"));
    target_->setText(QStringLiteral("Breeding toward %1.").arg(target));
    round_->setText(QStringLiteral("Hearing the sounds started from."));
    left_->clear();
    best_->clear();
    outcome_->clear();
    plot_->Clear();
    plot_->SetRounds(rounds);
    play_->setEnabled(false);
    stop_->setEnabled(true);
    // The Close button waits for Ended, which turns it on again as it turns Stop off.
    close_->setEnabled(false);
    stop_->setDefault(true);
}

void MatchWindow::Progressed(int round, int rounds, std::optional<double> best,
                             double secondsLeft) {
    round_->setText(
        round == 0 ? QStringLiteral("Hearing the sounds started from (round 0 of %1).").arg(rounds)
                   : QStringLiteral("Round %1 of %2.").arg(round).arg(rounds));
    left_->setText(QStringLiteral("About %1 left.").arg(TimeText(secondsLeft)));
    // Without a distance the label keeps what it last showed; Started has emptied it for a new
    // search.
    if (best)
        best_->setText(QStringLiteral("Nearest so far: %1.").arg(Distance(*best)));
}

void MatchWindow::RoundDone(const MatchPlot::Point& point) {
    plot_->Add(point);
    best_->setText(QStringLiteral("Nearest so far: %1.").arg(Distance(point.best)));
    // From the first finished round on, playing is possible while the search still runs.
    play_->setEnabled(true);
}

void MatchWindow::Ended(const QString& outcome, bool found) {
    setWindowTitle(QStringLiteral("Matching a recording: ended"));
    outcome_->setText(outcome);
    left_->clear();
    stop_->setEnabled(false);
    close_->setEnabled(true);
    // Sets the button either way: one that RoundDone turned on goes off again if `found` is false.
    play_->setEnabled(found);
    (found ? play_ : close_)->setDefault(true);
    (found ? play_ : close_)->setFocus();
}

} // namespace an1x::ui
