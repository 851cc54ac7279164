#pragma once

#include "ui/match/MatchPlot.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;

namespace an1x::ui {

// The window a search toward a recording shows while it runs and after:
// the round being heard of those asked for, the time left, the nearest
// distance so far and the plot of the rounds' distances, with Stop (what was
// found stays) and the button that plays the recording and then the nearest
// sound. It only shows: MatchMenu tells it what to.
class MatchWindow : public QWidget {
    Q_OBJECT

public:
    explicit MatchWindow(QWidget* parent = nullptr);

    // A search toward `target` starts, of `rounds` rounds.
    void Started(const QString& target, int rounds);
    void Progressed(int round, int rounds, std::optional<double> best, double secondsLeft);
    void RoundDone(const MatchPlot::Point& point);
    // The search has ended; `outcome` says how, in a sentence.
    void Ended(const QString& outcome, bool found);

    MatchPlot& Plot() { return *plot_; }

signals:
    void StopAsked();
    void PlayAsked();

private:
    QLabel* target_;
    QLabel* round_;
    QLabel* left_;
    QLabel* best_;
    QLabel* outcome_;
    MatchPlot* plot_;
    QPushButton* stop_;
    QPushButton* play_;
    QPushButton* close_;
};

} // namespace an1x::ui
