/*
 * Draws four envelope outlines in a two by two grid of panels, each under its wrapped title.
 * SetSounds stores copies and asks for a repaint; paintEvent then takes the titles from Titles,
 * starts each plot below the room its title took, and has Shape turn four stored values into a
 * path. Titles and paintEvent both place things through Panel, so the layout has one source and
 * follows the widget's size and font.
 */
#include "ui/soundpage/EnvelopeView.h"

#include "sound/ParameterLookup.h"
#include "sound/SoundView.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace an1x::ui {
namespace {

using sound::KnownParameter;
using sound::Parameter;
using sound::Scene;

// One envelope's four parameters in one scene.
struct Envelope {
    // Titles reads this as Latin-1, so the text must stay within that set.
    const char* title;
    // The references must name objects that last as long as the program, or the constexpr array
    // below would not compile.
    const Parameter& attack;
    const Parameter& decay;
    const Parameter& sustain;
    const Parameter& release;
};

constexpr Envelope AmpEg(Scene scene, const char* title) {
    return {title, KnownParameter("AEG Attack", scene), KnownParameter("AEG Decay", scene),
            KnownParameter("AEG Sustain", scene), KnownParameter("AEG Release", scene)};
}

constexpr Envelope FilterEg(Scene scene, const char* title) {
    return {title, KnownParameter("FEG Attack", scene), KnownParameter("FEG Decay", scene),
            KnownParameter("FEG Sustain", scene), KnownParameter("FEG Release", scene)};
}

// Rows: amp, filter; columns: scene 1, scene 2.
constexpr std::array<Envelope, 4> kEnvelopes = {
    AmpEg(Scene::First, "Scene 1 amp EG"), AmpEg(Scene::Second, "Scene 2 amp EG"),
    FilterEg(Scene::First, "Scene 1 filter EG"), FilterEg(Scene::Second, "Scene 2 filter EG")};
constexpr int kColumns = 2;
constexpr int kRows = 2;

// The time axis in stored values: each of attack, decay and release can take
// up to the highest value, and the sustain is held for half as long.
constexpr int kStageMax = 127;
constexpr int kSustainHold = 64;
// The longest outline takes 3 * 127 + 64 = 445 units and so ends at the right edge of its box; a
// plot 222.5 pixels wide gives half a pixel to a unit.
constexpr double kTimeAxis = 3.0 * kStageMax + kSustainHold;
constexpr int kGap = 6;
// The title's room within its panel, and the plot's below it.
constexpr QMarginsF kTitleMargins(4, 1, 4, 0);
constexpr double kBelowTitle = 2;
constexpr double kPlotMargin = 4;
// The least height of a plot, so that a shape still shows.
constexpr int kLeastPlot = 24;
constexpr int kTitleLines = 2;
constexpr QSize kPreferredSize(360, 200);

// Keeps a stored value beyond the range from drawing outside the plot: 200 counts as 127.
int Clamped(int value) {
    return std::clamp(value, 0, kStageMax);
}

// The envelope's outline in `box`: up, down to the sustain, held, down.
QPainterPath Shape(const SoundCopy& copy, const Envelope& envelope, const QRectF& box) {
    const sound::SoundView sound(copy.sound, copy.supplement);
    const double unit = box.width() / kTimeAxis;
    const double attack = Clamped(sound.Value(envelope.attack)) * unit;
    const double decay = Clamped(sound.Value(envelope.decay)) * unit;
    const double release = Clamped(sound.Value(envelope.release)) * unit;
    // Screen y grows downward, so the level is measured up from the bottom: a sustain of 127 lies
    // on the top edge, 0 on the bottom one.
    const double level = box.bottom() - box.height() * Clamped(sound.Value(envelope.sustain)) /
                                            static_cast<double>(kStageMax);
    // The path is left open along the bottom. A brush still fills it, as Qt closes a subpath for
    // filling, but the pen draws no base line.
    QPainterPath path(QPointF(box.left(), box.bottom()));
    double x = box.left() + attack;
    path.lineTo(x, box.top());
    x += decay;
    path.lineTo(x, level);
    x += kSustainHold * unit;
    path.lineTo(x, level);
    path.lineTo(x + release, box.bottom());
    return path;
}

} // namespace

EnvelopeView::EnvelopeView(QWidget* parent) : QWidget(parent) {
    setMinimumWidth(kPreferredSize.width() / 2);
}

QSize EnvelopeView::sizeHint() const {
    // A large font can push the least height past the preferred 200, and the hint then grows with
    // it.
    return kPreferredSize.expandedTo(minimumSizeHint());
}

QSize EnvelopeView::minimumSizeHint() const {
    const int title = fontMetrics().lineSpacing() * kTitleLines;
    // With a line spacing of 15 a panel takes 1 + 2 + 8 + 30 + 24 = 65 pixels, and the view 2 * 65
    // + 3 * 6 = 148.
    const int panel =
        static_cast<int>(kTitleMargins.top() + kBelowTitle + 2 * kPlotMargin) + title + kLeastPlot;
    return {kPreferredSize.width() / 2, kRows * panel + (kRows + 1) * kGap};
}

QRectF EnvelopeView::Panel(std::size_t envelope) const {
    // The local names hide the widget's width() and height() from here on, hence `this->`. A view
    // 360 wide gives panels of (360 - 18) / 2 = 171, starting at 6 and 183.
    const double width = (this->width() - kGap * (kColumns + 1)) / static_cast<double>(kColumns);
    const double height = (this->height() - kGap * (kRows + 1)) / static_cast<double>(kRows);
    // Row by row, as kEnvelopes is laid out: index 2 is column 0 of row 1.
    const int column = static_cast<int>(envelope) % kColumns;
    const int row = static_cast<int>(envelope) / kColumns;
    return {kGap + column * (width + kGap), kGap + row * (height + kGap), width, height};
}

std::vector<DrawnTitle> EnvelopeView::Titles() const {
    std::vector<DrawnTitle> titles;
    for (std::size_t i = 0; i < kEnvelopes.size(); ++i) {
        const QRectF room = Panel(i).marginsRemoved(kTitleMargins);
        titles.push_back(WrappedTitle(font(), QString::fromLatin1(kEnvelopes[i].title),
                                      room.topLeft(), room.width()));
    }
    return titles;
}

void EnvelopeView::SetSounds(const std::optional<SoundCopy>& sound,
                             std::vector<SoundCopy> parents) {
    sound_ = sound;
    parents_ = std::move(parents);
    update();
}

void EnvelopeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const std::vector<DrawnTitle> titles = Titles();
    const QColor line = colours.color(QPalette::Highlight);
    QColor faint = colours.color(QPalette::Text);
    faint.setAlpha(90);
    QColor fill = line;
    fill.setAlpha(50);
    for (std::size_t i = 0; i < kEnvelopes.size(); ++i) {
        const QRectF panel = Panel(i);
        painter.setPen(colours.color(QPalette::Mid));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(panel);
        painter.setPen(colours.color(QPalette::Text));
        DrawTitle(painter, titles[i]);
        QRectF box = panel.adjusted(kPlotMargin, 0, -kPlotMargin, -kPlotMargin);
        // A title of two lines shortens the plot instead of being drawn over.
        box.setTop(titles[i].rect.bottom() + kBelowTitle);
        // Parent 1 dashed, parent 2 dotted, both faint and behind, in thin
        // lines that Qt draws on its fast path.
        Qt::PenStyle style = Qt::DashLine;
        for (const SoundCopy& parent : parents_) {
            QPen pen(faint, 1, style);
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(Shape(parent, kEnvelopes[i], box));
            style = Qt::DotLine;
        }
        // Comes last so that the sound lies over its parents; without a sound, any parents given
        // are still drawn.
        if (sound_) {
            painter.setPen(QPen(line, 2));
            painter.setBrush(fill);
            painter.drawPath(Shape(*sound_, kEnvelopes[i], box));
        }
    }
}

} // namespace an1x::ui
