/*
 * Places children as dots on a plot and turns clicks and arrow keys into ChildChosen. ShowChildren
 * sets the ends of the axes, while ShowBySound and ShowByParameters switch where the dots stand.
 * DotCentre is the one source of a dot's position: painting, clicks, tooltips and arrow keys go
 * through it. The plot lies within margins_, a cached value that UpdateMargins must refresh
 * whenever the titles, the size or the font change. A click or key leaves selected_ as it is; the
 * new selection arrives through SetSelected.
 */
#include "ui/soundpage/OffspringMap.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace an1x::ui {
namespace {

constexpr QSize kPreferredSize(360, 230);
// The least margins; the titles above and below may want more.
constexpr QMarginsF kMargins(14, 18, 14, 24);
constexpr double kTitleGap = 3;
constexpr double kTitleInset = 4;
constexpr double kParentLabel = 80;
constexpr double kDotRadius = 3.5;
constexpr double kKeptRadius = 6.5;
constexpr double kSelectedRadius = 9;
constexpr double kParentSide = 10;
// How near a dot a click must land to choose it, in pixels.
constexpr double kReach = 8;
// Dots closer than this stand on one spot; the arrow keys step through them.
constexpr double kSameSpot = 0.5;

// A crossing's axis runs a little beyond each parent, so that the parents
// always stand at the same places; a child further out stands at the edge.
constexpr double kCrossingLow = -0.15;
// The axis spans 1.3, so parent 1 at 0 stands 0.15 / 1.3 = 11.5% of the way across and parent 2 at
// 1 stands 88.5% across.
constexpr double kCrossingHigh = 1.15;
// The least height of the up axis, so that children close to the line do
// not look far from it.
constexpr double kCrossingLeastUp = 0.25;
// The least length of both axes after a mutation. It also keeps ToScreen from dividing by zero
// when no child differs from the parent.
constexpr double kMutationLeast = 0.05;
// Puts the furthest child at 1 / 1.15 = 87% of an axis scaled to it, clear of the plot's edge.
constexpr double kHeadroom = 1.15;

const QColor kKeptColour(214, 150, 0);

const QString kBySoundTitle = QStringLiteral("by sound: alike stand together");

QString UpTitle(bool crossing) {
    return crossing ? QStringLiteral("\u2191 off the way between the parents")
                    : QStringLiteral("\u2191 how big the changes are");
}

const QString kAcrossTitle = QStringLiteral("parent   share of parameters changed \u2192");

double Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

} // namespace

OffspringMap::OffspringMap(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kPreferredSize / 2);
    setMouseTracking(false);
}

QSize OffspringMap::sizeHint() const {
    return kPreferredSize;
}

// The selection is kept by position, not by identity: if child 3 was selected, the new child 3 is.
// Marks, places by sound and the choice between the two views also stay as they were, so a caller
// with a new run has to renew them itself.
void OffspringMap::ShowChildren(std::vector<Child> children, bool crossing) {
    children_ = std::move(children);
    crossing_ = crossing;
    // Needs the new crossing_, which decides the titles and so the room they take.
    UpdateMargins();
    // Also clears the selection when the new list is empty.
    if (selected_ >= Count())
        selected_ = -1;
    double across = 0;
    double up = 0;
    for (const Child& child : children_) {
        across = std::max(across, child.place.across);
        up = std::max(up, child.place.up);
    }
    if (crossing_) {
        acrossLow_ = kCrossingLow;
        acrossHigh_ = kCrossingHigh;
        // A largest stray of 0.1 gives 0.115, so the axis stays at 0.25; one of 0.4 stretches it
        // to 0.46.
        upHigh_ = std::max(kCrossingLeastUp, up * kHeadroom);
    } else {
        acrossLow_ = 0;
        acrossHigh_ = std::max(kMutationLeast, across * kHeadroom);
        upHigh_ = std::max(kMutationLeast, up * kHeadroom);
    }
    update();
}

// The places go by position in children_. The list may be shorter: Shown counts a missing entry as
// no place.
void OffspringMap::ShowBySound(std::vector<std::optional<QPointF>> places) {
    soundPlaces_ = std::move(places);
    bySound_ = true;
    UpdateMargins();
}

// The places by sound are kept but not read until ShowBySound replaces them.
void OffspringMap::ShowByParameters() {
    bySound_ = false;
    UpdateMargins();
}

bool OffspringMap::Shown(int child) const {
    return !bySound_ || (static_cast<std::size_t>(child) < soundPlaces_.size() &&
                         soundPlaces_[static_cast<std::size_t>(child)].has_value());
}

void OffspringMap::SetMarks(const QStringList& marks) {
    if (marks == marks_)
        return;
    marks_ = marks;
    update();
}

// A position outside the list means no selection. Nothing is emitted here, so a listener to
// ChildChosen can call this without starting a loop.
void OffspringMap::SetSelected(int child) {
    const int selected = child >= 0 && child < Count() ? child : -1;
    if (selected == selected_)
        return;
    selected_ = selected;
    update();
}

QRectF OffspringMap::Plot() const {
    return QRectF(rect()).marginsRemoved(margins_);
}

// Works from the widget's width and not from Plot(), which itself depends on margins_. The left
// and right margins stay fixed, so a title wraps here at the same width as in Titles and gets the
// height it will need.
QMarginsF OffspringMap::Margins() const {
    const double width = this->width() - kMargins.left() - kMargins.right();
    QMarginsF margins = kMargins;
    const DrawnTitle up = WrappedTitle(font(), bySound_ ? kBySoundTitle : UpTitle(crossing_), {},
                                       width - kTitleInset);
    margins.setTop(std::max(kMargins.top(), up.rect.height() + 2 * kTitleGap));
    // The labels under a crossing's parents are short and make do with the least bottom margin; by
    // sound nothing stands below the plot.
    if (!crossing_ && !bySound_) {
        const DrawnTitle across = WrappedTitle(font(), kAcrossTitle, {}, width);
        margins.setBottom(std::max(kMargins.bottom(), across.rect.height() + 2 * kTitleGap));
    }
    return margins;
}

void OffspringMap::UpdateMargins() {
    margins_ = Margins();
    update();
}

// The up title comes first, then whatever stands below the plot: nothing by sound, the across
// title after a mutation, or the two parent labels after a crossing.
std::vector<DrawnTitle> OffspringMap::Titles() const {
    const QRectF plot = Plot();
    std::vector<DrawnTitle> titles{
        WrappedTitle(font(), bySound_ ? kBySoundTitle : UpTitle(crossing_),
                     {plot.left() + kTitleInset, kTitleGap}, plot.width() - kTitleInset)};
    if (bySound_)
        return titles;
    const QPointF below(plot.left(), plot.bottom() + kTitleGap);
    if (!crossing_) {
        titles.push_back(WrappedTitle(font(), kAcrossTitle, below, plot.width()));
        return titles;
    }
    for (const int number : {1, 2})
        titles.push_back(WrappedTitle(font(), QStringLiteral("parent %1").arg(number),
                                      {ParentCentre(number).x() - kParentLabel / 2, below.y()},
                                      kParentLabel, Qt::AlignHCenter | Qt::AlignTop));
    return titles;
}

// Values beyond an axis are held at its end: on a crossing's axis an across of 1.4 is drawn at
// 1.15, the right edge. With upHigh_ at 0.25 an up of 0.1 lies 40% of the plot's height above the
// bottom line, subtracted because screen y grows downward.
QPointF OffspringMap::ToScreen(sound::Likeness place) const {
    const QRectF plot = Plot();
    const double across = std::clamp(place.across, acrossLow_, acrossHigh_);
    const double up = std::clamp(place.up, 0.0, upHigh_);
    return {plot.left() + (across - acrossLow_) / (acrossHigh_ - acrossLow_) * plot.width(),
            plot.bottom() - up / upHigh_ * plot.height()};
}

// By parameters `child` must be a valid position, as at() throws otherwise; by sound Shown checks
// it first.
QPointF OffspringMap::DotCentre(int child) const {
    if (!bySound_)
        return ToScreen(children_.at(static_cast<std::size_t>(child)).place);
    // A child without a dot stands far outside, where nothing reaches it.
    if (!Shown(child))
        return {-1e6, -1e6};
    const QRectF plot = Plot();
    const QPointF place = *soundPlaces_[static_cast<std::size_t>(child)];
    return {plot.left() + place.x() * plot.width(), plot.bottom() - place.y() * plot.height()};
}

// Uses the axes of the view by parameters. Any number but 2 gives the place of parent 1.
QPointF OffspringMap::ParentCentre(int number) const {
    return ToScreen({number == 2 ? 1.0 : 0.0, 0.0});
}

int OffspringMap::ChildAt(QPointF point) const {
    int nearest = -1;
    double distance = kReach;
    for (int i = 0; i < Count(); ++i) {
        const double d = Length(DotCentre(i) - point);
        // The strict comparison leaves out a dot exactly 8 pixels away and gives a tie to the
        // child that comes first in the list.
        if (d < distance) {
            distance = d;
            nearest = i;
        }
    }
    return nearest;
}

// Needs a selected child to start from. Gives -1 when no dot lies that way.
int OffspringMap::Neighbour(QPointF direction, bool forward) const {
    const QPointF from = DotCentre(selected_);
    // First through the dots on the same spot, in their order.
    int same = -1;
    for (int i = 0; i < Count(); ++i) {
        if (i == selected_ || Length(DotCentre(i) - from) >= kSameSpot)
            continue;
        // Takes the closest position in the list: with 2, 5 and 7 on one spot and 5 selected,
        // forward gives 7 and back gives 2. From 7 forward finds none, and the search goes on to
        // other spots.
        if (forward && i > selected_ && (same < 0 || i < same))
            same = i;
        if (!forward && i < selected_ && (same < 0 || i > same))
            same = i;
    }
    if (same >= 0)
        return same;
    // Then the nearest dot that lies that way, within a wide cone; a dot
    // straight ahead counts as nearer than one as far off to the side.
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < Count(); ++i) {
        const QPointF to = DotCentre(i) - from;
        // The direction has length one, so this is the distance ahead in pixels, negative for a
        // dot behind; the next line gives the distance off that line to either side.
        const double along = to.x() * direction.x() + to.y() * direction.y();
        const double aside = std::abs(to.x() * direction.y() - to.y() * direction.x());
        // Twice as far aside as ahead is the limit, about 63 degrees to either side. Dots less
        // than half a pixel ahead were dealt with above or do not lie that way.
        if (along < kSameSpot || aside > 2 * along)
            continue;
        // A dot 30 ahead scores 30. One 12 ahead and 10 aside scores 32 and loses, although it is
        // nearer in a straight line.
        const double score = along + 2 * aside;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

void OffspringMap::mousePressEvent(QMouseEvent* event) {
    // Any button takes the focus, even on empty ground, so that the arrow keys work from then on.
    setFocus(Qt::MouseFocusReason);
    const int child = ChildAt(event->position());
    if (event->button() == Qt::LeftButton && child >= 0)
        emit ChildChosen(child);
}

void OffspringMap::keyPressEvent(QKeyEvent* event) {
    struct Step {
        int key;
        QPointF direction;
        bool forward;
    };
    static const Step kSteps[] = {{Qt::Key_Left, {-1, 0}, false},
                                  {Qt::Key_Right, {1, 0}, true},
                                  {Qt::Key_Up, {0, -1}, false},
                                  {Qt::Key_Down, {0, 1}, true}};
    const auto step = std::find_if(std::begin(kSteps), std::end(kSteps),
                                   [&](const Step& s) { return s.key == event->key(); });
    // Left to the base class, which ignores such a key so that a parent widget can use it.
    if (step == std::end(kSteps) || event->modifiers() != Qt::NoModifier || Count() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With nothing selected, an arrow starts at the first child whatever its direction.
    const int next = selected_ < 0 ? 0 : Neighbour(step->direction, step->forward);
    if (next >= 0)
        emit ChildChosen(next);
    // Accepted even when there is no neighbour, so that an arrow at the edge of the cloud does not
    // move something else, such as a scroll area round the map.
    event->accept();
}

bool OffspringMap::event(QEvent* event) {
    // Both change how the titles wrap. The event still goes on to the base class below.
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        UpdateMargins();
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int child = ChildAt(help->pos());
    if (child < 0) {
        QToolTip::hideText();
        // Ignoring the event tells Qt that there is no tip at this point.
        event->ignore();
        return true;
    }
    // The name goes in last, so a percent sign in it is not taken for a place to fill. Children
    // are counted from 1 for the user.
    QToolTip::showText(help->globalPos(),
                       QStringLiteral("%1  %2").arg(child + 1).arg(
                           children_[static_cast<std::size_t>(child)].name),
                       this);
    return true;
}

void OffspringMap::PaintAxes(QPainter& painter) const {
    const QRectF plot = Plot();
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(QPointF(plot.left(), plot.top()), plot.bottomLeft());
    painter.setPen(colours.color(QPalette::Text));
    for (const DrawnTitle& title : Titles())
        DrawTitle(painter, title);
}

void OffspringMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DashLine));
        // Half a pixel inward puts a line one pixel wide wholly inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (children_.empty()) {
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Generate or mutate: the children appear here."));
        return;
    }
    PaintAxes(painter);
    const QColor text = colours.color(QPalette::Text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(text);
    // By sound the parents have no place, so none is drawn; a mutation has just the one at the
    // left.
    for (const int number : bySound_    ? std::vector<int>{}
                            : crossing_ ? std::vector<int>{1, 2}
                                        : std::vector<int>{1}) {
        const QPointF at = ParentCentre(number);
        painter.drawRect(
            QRectF(at.x() - kParentSide / 2, at.y() - kParentSide / 2, kParentSide, kParentSide));
    }
    QColor dot = text;
    // Partly transparent, so that dots lying over one another look darker.
    dot.setAlpha(150);
    for (int i = 0; i < Count(); ++i) {
        if (!Shown(i))
            continue;
        const QPointF at = DotCentre(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(at, kDotRadius, kDotRadius);
        if (children_[static_cast<std::size_t>(i)].kept) {
            painter.setPen(QPen(kKeptColour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, kKeptRadius, kKeptRadius);
        }
        // The marks may be fewer than the children.
        if (i < marks_.size() && !marks_[i].isEmpty()) {
            painter.setPen(text);
            painter.drawText(at + QPointF(kKeptRadius + 1, -kKeptRadius), marks_[i]);
        }
    }
    // Painted after all the dots, so that the selected one is not hidden among its neighbours.
    if (selected_ >= 0 && Shown(selected_)) {
        const QPointF at = DotCentre(selected_);
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, kSelectedRadius, kSelectedRadius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.color(QPalette::Highlight));
        painter.drawEllipse(at, kDotRadius + 1, kDotRadius + 1);
    }
}

} // namespace an1x::ui
