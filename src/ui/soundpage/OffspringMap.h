#pragma once

#include "sound/Likeness.h"
#include "ui/soundpage/DrawnTitle.h"

#include <QPointF>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

namespace an1x::ui {

// The children of the last run as dots, each placed by its likeness to its
// parents (sound/Likeness.h). After a crossing the two parents stand at
// fixed places on the bottom line, parent 1 left and parent 2 right: across
// is how far a child went from parent 1 toward parent 2, up how far it
// strays from the straight way between them. After a mutation the one
// parent stands at the bottom left: across is the share of parameters that
// changed, up how big those changes are.
//
// "By sound" the children stand where their previews' fingerprints put
// them instead (each coordinate from 0 to 1), so that children that sound
// alike stand together; children without a preview are left out then.
//
// Keepers are ringed, picks and children to drop carry their mark beside
// the dot, the selected child is marked. A click on a dot, or an
// arrow key toward one, chooses that child; the map then says so
// (ChildChosen) and leaves the selecting to the offspring list.
class OffspringMap : public QWidget {
    Q_OBJECT

public:
    struct Child {
        sound::Likeness place;
        bool kept = false;
        QString name;
    };

    explicit OffspringMap(QWidget* parent = nullptr);

    // A crossing's children (`crossing`), or a mutation's; none clears the map.
    void ShowChildren(std::vector<Child> children, bool crossing);
    // Places the children by sound, each at its place (none: not shown),
    // until ShowByParameters; the children stay those ShowChildren gave.
    void ShowBySound(std::vector<std::optional<QPointF>> places);
    void ShowByParameters();
    bool BySound() const { return bySound_; }

    // The user's mark on each child, by position, drawn beside its dot:
    // "A", "B" or "C" for a pick, "x" to drop; empty or missing for none.
    void SetMarks(const QStringList& marks);
    const QStringList& Marks() const { return marks_; }
    // Marks `child` as the selected one; -1 for none.
    void SetSelected(int child);
    int Selected() const { return selected_; }
    int Count() const { return static_cast<int>(children_.size()); }
    const std::vector<Child>& Children() const { return children_; }
    bool Crossing() const { return crossing_; }

    // Where the map draws a child's dot, and the parent `number` (1 or 2).
    QPointF DotCentre(int child) const;
    QPointF ParentCentre(int number) const;
    // The child whose dot is nearest `point`, within reach of a click; -1
    // for none.
    int ChildAt(QPointF point) const;

    QSize sizeHint() const override;

    // The axes' titles where they are drawn, at the map's size.
    std::vector<DrawnTitle> Titles() const;

signals:
    void ChildChosen(int child);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF Plot() const;
    // Room round the plot for the axes' titles, which wrap on a narrow map.
    QMarginsF Margins() const;
    void UpdateMargins();
    QPointF ToScreen(sound::Likeness place) const;
    // The next child from the selected one in a direction on the screen.
    int Neighbour(QPointF direction, bool forward) const;
    void PaintAxes(QPainter& painter) const;

    // Whether child `i` has a dot: always, but by sound without a place.
    bool Shown(int child) const;

    std::vector<Child> children_;
    std::vector<std::optional<QPointF>> soundPlaces_;
    bool bySound_ = false;
    QStringList marks_;
    QMarginsF margins_;
    bool crossing_ = true;
    int selected_ = -1;
    // The ends of the axes in likeness units.
    double acrossLow_ = 0;
    double acrossHigh_ = 1;
    double upHigh_ = 1;
};

} // namespace an1x::ui
