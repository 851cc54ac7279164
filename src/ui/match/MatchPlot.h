#pragma once

#include <QWidget>
#include <vector>

namespace an1x::ui {

// The distances of a search's rounds drawn as two lines over the rounds:
// the nearest found so far and the median of each round, from round 0 (the
// sounds started from) to the last round asked for, the distance upwards
// from 0.
class MatchPlot : public QWidget {
    Q_OBJECT

public:
    struct Point {
        int round = 0;
        double best = 0.0;
        double median = 0.0;
    };

    explicit MatchPlot(QWidget* parent = nullptr);

    void SetRounds(int rounds);
    void Add(const Point& point);
    void Clear();
    const std::vector<Point>& Points() const { return points_; }

    QSize sizeHint() const override { return {480, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Point> points_;
    int rounds_ = 1;
};

} // namespace an1x::ui
