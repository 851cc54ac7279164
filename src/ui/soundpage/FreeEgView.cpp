/*
 * Draws four tracks as strips one below another, under a head line with the length and the loop
 * type. SetSound keeps a copy and asks for a repaint; paintEvent lays a SoundView over that copy,
 * reads the texts through Shown and the points through Curve, and picks strong or faint colours by
 * the track's scene switch.
 */
#include "ui/soundpage/FreeEgView.h"

#include "sound/ParameterLookup.h"
#include "sound/ShownValue.h"
#include "sound/SoundView.h"

#include <QPainter>
#include <array>

namespace an1x::ui {
namespace {

using sound::KnownParameter;
using sound::Parameter;

struct Track {
    const Parameter& points;
    const Parameter& destination;
    const Parameter& scenes;
};

// The order here is the order on screen, and the position plus one is the number in the strip's
// label.
constexpr std::array<Track, 4> kTracks = {{
    {KnownParameter("Free EG Track 1 Data (192 points)"), KnownParameter("Free EG Track 1 Param"),
     KnownParameter("Free EG Track 1 Scene Switch")},
    {KnownParameter("Free EG Track 2 Data (192 points)"), KnownParameter("Free EG Track 2 Param"),
     KnownParameter("Free EG Track 2 Scene Switch")},
    {KnownParameter("Free EG Track 3 Data (192 points)"), KnownParameter("Free EG Track 3 Param"),
     KnownParameter("Free EG Track 3 Scene Switch")},
    {KnownParameter("Free EG Track 4 Data (192 points)"), KnownParameter("Free EG Track 4 Param"),
     KnownParameter("Free EG Track 4 Scene Switch")},
}};
constexpr const Parameter& kLength = KnownParameter("Free EG Length");
constexpr const Parameter& kLoop = KnownParameter("Free EG Loop Type");

// A point of 128 is no change; the curve runs from -128 to +127 around it.
constexpr double kPointCentre = 128;
constexpr int kSceneSwitchOff = 0;
constexpr int kGap = 4;
constexpr int kHeadHeight = 16;
constexpr QSize kPreferredSize(360, 150);

QString Shown(const sound::SoundView& sound, const Parameter& parameter) {
    return QString::fromStdString(sound::ShownText(sound, parameter));
}

QPolygonF Curve(const sound::SoundView& sound, const Parameter& points, const QRectF& box) {
    const auto bytes = sound.Bytes(points);
    // The first point stands on the left edge and the last on the right, so 192 points make 191
    // steps. There must be at least two points, or the division has no sound divisor.
    const double step = box.width() / static_cast<double>(bytes.size() - 1);
    const double middle = box.center().y();
    // In a box 40 high the scale is 20 / 128 = 0.15625: a point of 0 lies 20 below the middle, on
    // the bottom edge, and 255 lies 19.84 above it, just short of the top.
    const double scale = box.height() / 2 / kPointCentre;
    QPolygonF curve;
    curve.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        curve.append(QPointF(box.left() + static_cast<double>(i) * step,
                             middle - (bytes[i] - kPointCentre) * scale));
    return curve;
}

// One pixel wide whatever the scale: Qt draws such lines on its fast path.
QPen ThinPen(const QColor& colour) {
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

FreeEgView::FreeEgView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kPreferredSize / 2);
}

QSize FreeEgView::sizeHint() const {
    return kPreferredSize;
}

void FreeEgView::SetSound(const std::optional<SoundCopy>& sound) {
    sound_ = sound;
    update();
}

void FreeEgView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    // The background is already filled by now, so clearing the sound also wipes the old curves.
    if (!sound_)
        return;
    const sound::SoundView sound(sound_->sound, sound_->supplement);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(
        QRectF(kGap, 0, width() - 2 * kGap, kHeadHeight), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Free EG over %1, loop %2").arg(Shown(sound, kLength), Shown(sound, kLoop)));
    // At a height of 150 a strip gets (150 - 16 - 16) / 4 = 29.5. The strips start 33.5 apart from
    // 16 on, and the last ends at 146, which leaves one gap below it.
    const double height = (this->height() - kHeadHeight - kGap * static_cast<int>(kTracks.size())) /
                          static_cast<double>(kTracks.size());
    QColor faint = colours.color(QPalette::Text);
    faint.setAlpha(90);
    for (std::size_t i = 0; i < kTracks.size(); ++i) {
        const Track& track = kTracks[i];
        const QRectF strip(kGap, kHeadHeight + static_cast<double>(i) * (height + kGap),
                           width() - 2 * kGap, height);
        // Decides the colours of the curve and the label; the frame and the centre line look the
        // same either way.
        const bool acts = sound.Value(track.scenes) != kSceneSwitchOff;
        painter.setPen(colours.color(QPalette::Mid));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(strip);
        painter.drawLine(QPointF(strip.left(), strip.center().y()),
                         QPointF(strip.right(), strip.center().y()));
        painter.setPen(ThinPen(acts ? colours.color(QPalette::Highlight) : faint));
        // The inset keeps the curve's extremes from running along the frame.
        painter.drawPolyline(Curve(sound, track.points, strip.adjusted(1, 2, -1, -2)));
        painter.setPen(acts ? colours.color(QPalette::Text) : faint);
        // Both texts go in through one arg call, so a percent sign in the first cannot be taken
        // for the place of the second.
        painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Track %1: param %2, %3")
                             .arg(i + 1)
                             .arg(Shown(sound, track.destination), Shown(sound, track.scenes)));
    }
}

} // namespace an1x::ui
