// Paints the program's pictures and writes them as PNG files, and its icon
// at every size the platforms ask for:
//
//   window-icon.png     32 x 32, 16 colours: a red and a blue strand twist
//                       round each other and fuse into one gold strand; the
//                       program's icon, everywhere
//   generate.png        32 x 32, 16 colours: the two strands meet and leave
//                       as one gold arrow, the picture on the generate button
//   about.png           320 x 320, 24-bit: the parents' double helix above,
//                       the offspring's gold helix below, joined by a glow
//                       behind the About window's label
//
// and in the icons folder the same drawing at the other sizes (16 and 24 in
// the same 16 colours, 48 and up in full colour), as PNG files for the
// desktops' icon themes, an1x-splicor.ico for Windows and an1x-splicor.icns
// for macOS.
//
// The motif is the program's own: two sounds crossing into a new one. The
// small pictures are painted eight times larger and reduced, then every pixel
// is mapped onto one fixed palette, so both share the same 16 colours.
//
// Usage: make-pictures PICTURES_FOLDER ICONS_FOLDER

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kIconSize = 32;
constexpr int kIconOversampling = 8;
constexpr int kAboutSize = 320;
// A reduced pixel counts as opaque from this alpha on; the rest is see-through.
constexpr int kOpaqueFrom = 120;

// The 16 colours of the small pictures. Entry 0 is the see-through one.
const std::array<QRgb, 16> kPalette = {
    qRgba(0, 0, 0, 0),      qRgb(0x1b, 0x14, 0x2a), qRgb(0x7c, 0x16, 0x26), qRgb(0xcf, 0x2e, 0x3c),
    qRgb(0xf7, 0x80, 0x5c), qRgb(0x18, 0x34, 0x80), qRgb(0x2a, 0x78, 0xd6), qRgb(0x7c, 0xcc, 0xf4),
    qRgb(0x8a, 0x5a, 0x0c), qRgb(0xe4, 0xa8, 0x1c), qRgb(0xff, 0xe2, 0x80), qRgb(0xff, 0xff, 0xff),
    qRgb(0x4a, 0x40, 0x5e), qRgb(0x9c, 0x96, 0xb0), qRgb(0x7a, 0x3c, 0xa4), qRgb(0xc8, 0x96, 0xe8),
};

const QColor kOutline(0x1b, 0x14, 0x2a);

// Three shades of one strand, darkest first.
struct Shades {
    QColor dark;
    QColor mid;
    QColor light;
};

const Shades kRed{QColor(0x7c, 0x16, 0x26), QColor(0xcf, 0x2e, 0x3c), QColor(0xf7, 0x80, 0x5c)};
const Shades kBlue{QColor(0x18, 0x34, 0x80), QColor(0x2a, 0x78, 0xd6), QColor(0x7c, 0xcc, 0xf4)};
const Shades kGold{QColor(0x8a, 0x5a, 0x0c), QColor(0xe4, 0xa8, 0x1c), QColor(0xff, 0xe2, 0x80)};

QPen RoundPen(const QColor& colour, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    return QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// A strand drawn as a lit tube: dark body, a lighter core shifted towards the
// light (top left) and a thin highlight, all kept inside the body.
void PaintTube(QPainter& painter, const QPainterPath& path, qreal width, const Shades& shades,
               qreal outline, Qt::PenCapStyle cap = Qt::RoundCap) {
    if (outline > 0)
        painter.strokePath(path, RoundPen(kOutline, width + 2 * outline, cap));
    painter.strokePath(path, RoundPen(shades.dark, width, cap));

    QPainterPathStroker body;
    body.setWidth(width);
    body.setCapStyle(cap);
    body.setJoinStyle(Qt::RoundJoin);
    painter.save();
    painter.setClipPath(body.createStroke(path), Qt::IntersectClip);
    painter.strokePath(path.translated(-width * 0.12, -width * 0.12),
                       RoundPen(shades.mid, width * 0.62, cap));
    painter.strokePath(path.translated(-width * 0.24, -width * 0.24),
                       RoundPen(shades.light, width * 0.2, cap));
    painter.restore();
}

// One strand of a helix that runs down the picture: x(y) and its depth,
// positive where the strand passes in front of its partner.
struct HelixStrand {
    std::function<qreal(qreal)> x;
    std::function<qreal(qreal)> depth;
};

QPainterPath StrandPath(const HelixStrand& strand, qreal top, qreal bottom) {
    constexpr int kSteps = 48;
    QPainterPath path;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal y = top + (bottom - top) * i / kSteps;
        const QPointF point(strand.x(y), y);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// Splits [top, bottom] where the strands change places in depth, so that each
// piece can be painted behind or in front of its partner.
std::vector<std::pair<qreal, qreal>> DepthPieces(const HelixStrand& strand, qreal top,
                                                 qreal bottom) {
    constexpr int kProbes = 400;
    std::vector<std::pair<qreal, qreal>> pieces;
    qreal start = top;
    for (int i = 1; i <= kProbes; ++i) {
        const qreal previous = top + (bottom - top) * (i - 1) / kProbes;
        const qreal y = top + (bottom - top) * i / kProbes;
        if ((strand.depth(previous) >= 0) != (strand.depth(y) >= 0)) {
            pieces.emplace_back(start, y);
            start = y;
        }
    }
    pieces.emplace_back(start, bottom);
    return pieces;
}

struct Helix {
    HelixStrand first;
    HelixStrand second;
    Shades firstShades;
    Shades secondShades;
    qreal width;
    qreal outline;
};

// Paints both strands of a helix between two heights, the far pieces first,
// then `between` (the rungs), then the near pieces with flat ends so that no
// outline cuts across a strand where its pieces meet.
void PaintHelix(QPainter& painter, const Helix& helix, qreal top, qreal bottom,
                const std::function<void()>& between = {}) {
    const std::array<std::pair<const HelixStrand*, const Shades*>, 2> strands = {
        std::pair{&helix.first, &helix.firstShades}, std::pair{&helix.second, &helix.secondShades}};
    for (const auto& [strand, shades] : strands)
        PaintTube(painter, StrandPath(*strand, top, bottom), helix.width, *shades, helix.outline);
    if (between)
        between();
    for (const auto& [strand, shades] : strands) {
        for (const auto& [from, to] : DepthPieces(*strand, top, bottom)) {
            const qreal middle = (from + to) / 2;
            if (strand->depth(middle) < 0)
                continue;
            PaintTube(painter, StrandPath(*strand, from, to), helix.width, *shades, helix.outline,
                      Qt::FlatCap);
        }
    }
}

// A helix whose two strands swing round `centre` with the given amplitude
// profile; the first starts on the left when `phase` is -pi/2.
Helix TwistedPair(qreal centre, std::function<qreal(qreal)> amplitude, qreal turnsPerUnit,
                  qreal phase, const Shades& first, const Shades& second, qreal width,
                  qreal outline) {
    const auto angle = [=](qreal y) { return phase + 2 * std::numbers::pi * turnsPerUnit * y; };
    HelixStrand a{[=](qreal y) { return centre + amplitude(y) * std::sin(angle(y)); },
                  [=](qreal y) { return std::cos(angle(y)); }};
    HelixStrand b{[=](qreal y) { return centre - amplitude(y) * std::sin(angle(y)); },
                  [=](qreal y) { return -std::cos(angle(y)); }};
    return {a, b, first, second, width, outline};
}

QImage NewCanvas(int size, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(size, size, format);
    image.fill(Qt::transparent);
    return image;
}

int NearestPaletteEntry(QRgb colour) {
    int best = 1;
    long bestDistance = -1;
    for (int i = 1; i < static_cast<int>(kPalette.size()); ++i) {
        const long dr = qRed(colour) - qRed(kPalette[i]);
        const long dg = qGreen(colour) - qGreen(kPalette[i]);
        const long db = qBlue(colour) - qBlue(kPalette[i]);
        const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Reduces an oversampled drawing to `size` and maps it onto the palette.
QImage ToSixteenColours(const QImage& large, int size = kIconSize) {
    const QImage small = large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    QImage indexed(size, size, QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = small.pixel(x, y);
            const int entry = qAlpha(pixel) < kOpaqueFrom ? 0 : NearestPaletteEntry(pixel);
            indexed.setPixel(x, y, static_cast<uint>(entry));
        }
    }
    return indexed;
}

QPainter* Begin(QPainter& painter, QImage& image, qreal scale) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    return &painter;
}

// The parents' strands: from `top` they swing round x = 16, cross once and
// close in on each other until they meet at `join`.
Helix ConvergingPair(qreal top, qreal join, qreal spread, qreal width) {
    const auto amplitude = [=](qreal y) {
        const qreal s = std::clamp((y - top) / (join - top), 0.0, 1.0);
        return spread * (1 - s * s * s);
    };
    // Half a turn: each crosses to the other side and swings back in.
    const qreal turnsPerUnit = 0.5 / (join - top);
    const auto phase = -std::numbers::pi / 2 - 2 * std::numbers::pi * turnsPerUnit * top;
    return TwistedPair(16, amplitude, turnsPerUnit, phase, kRed, kBlue, width, 1.1);
}

void PaintSpark(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient spark(centre, radius);
    spark.setColorAt(0, QColor(255, 255, 255));
    spark.setColorAt(0.45, QColor(255, 226, 128));
    spark.setColorAt(1, QColor(255, 226, 128, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(spark);
    painter.drawEllipse(centre, radius, radius);
}

// Two strands enter at the top corners, cross and fuse into one gold strand
// that runs down to the bottom edge: the icon at `size`, drawn on a 32 grid.
// Up to 32 pixels it keeps to the 16 colours, which stay clear when small.
QImage PaintWindowIcon(int size = kIconSize) {
    const int canvas = size <= kIconSize ? size * kIconOversampling : size * 2;
    QImage large = NewCanvas(canvas);
    QPainter painter;
    Begin(painter, large, static_cast<qreal>(canvas) / kIconSize);

    constexpr qreal kTop = 2;
    constexpr qreal kJoin = 19;
    QPainterPath offspring;
    offspring.moveTo(16, kJoin - 2);
    offspring.lineTo(16, 29);
    PaintTube(painter, offspring, 6, kGold, 1.1);
    PaintHelix(painter, ConvergingPair(kTop, kJoin, 11.5, 4.4), kTop, kJoin);
    PaintSpark(painter, QPointF(16, kJoin), 3.4);
    painter.end();
    if (size <= kIconSize)
        return ToSixteenColours(large, size);
    return large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The same pair, lying down, comes in from the left and leaves to the right
// as one gold arrow: "make a new one from these two".
QImage PaintGenerateButton() {
    QImage large = NewCanvas(kIconSize * kIconOversampling);
    QPainter painter;
    Begin(painter, large, kIconOversampling);

    constexpr qreal kStart = 2.5;
    constexpr qreal kJoin = 14;
    painter.save();
    // Swapping x and y lays the upright pair on its side.
    painter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    PaintHelix(painter, ConvergingPair(kStart, kJoin, 10, 3.8), kStart, kJoin);
    painter.restore();

    QPainterPath shaft;
    shaft.moveTo(kJoin - 1, 16);
    shaft.lineTo(21, 16);
    PaintTube(painter, shaft, 5.0, kGold, 1.1, Qt::FlatCap);

    QPainterPath head;
    head.moveTo(19.5, 8);
    head.lineTo(30, 16);
    head.lineTo(19.5, 24);
    head.closeSubpath();
    QLinearGradient headShade(QPointF(20, 8), QPointF(28, 22));
    headShade.setColorAt(0, kGold.light);
    headShade.setColorAt(0.45, kGold.mid);
    headShade.setColorAt(1, kGold.dark);
    painter.setPen(RoundPen(kOutline, 1.4));
    painter.setBrush(headShade);
    painter.drawPath(head);
    PaintSpark(painter, QPointF(kJoin, 16), 3.0);
    painter.end();
    return ToSixteenColours(large);
}

// A small fixed generator for the star field, so every run paints the same.
class Sprinkle {
public:
    qreal Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<qreal>(state_ >> 40) / static_cast<qreal>(1ULL << 24);
    }

private:
    unsigned long long state_ = 20250214;
};

void PaintNight(QPainter& painter) {
    QRadialGradient sky(QPointF(160, 170), 230);
    sky.setColorAt(0, QColor(0x2c, 0x22, 0x58));
    sky.setColorAt(0.55, QColor(0x16, 0x12, 0x34));
    sky.setColorAt(1, QColor(0x07, 0x06, 0x12));
    painter.fillRect(QRectF(0, 0, kAboutSize, kAboutSize), sky);

    Sprinkle sprinkle;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QPointF at(sprinkle.Next() * kAboutSize, sprinkle.Next() * kAboutSize);
        const qreal size = 0.4 + sprinkle.Next() * sprinkle.Next() * 1.4;
        const int alpha = 60 + static_cast<int>(sprinkle.Next() * 150);
        painter.setBrush(QColor(220, 215, 255, alpha));
        painter.drawEllipse(at, size, size);
    }

    // Faint rings, like a wave spreading from where the strands meet.
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 5; ++ring) {
        painter.setPen(QPen(QColor(255, 210, 120, 34 - ring * 5), 1.2));
        painter.drawEllipse(QPointF(160, 156), 40.0 * ring, 40.0 * ring * 0.9);
    }
}

void PaintGlow(QPainter& painter, QPointF centre, qreal radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// Rungs between the two strands of a helix, alternating two colours.
void PaintRungs(QPainter& painter, const Helix& helix, qreal top, qreal bottom, qreal step,
                const QColor& even, const QColor& odd) {
    int index = 0;
    for (qreal y = top + step / 2; y < bottom; y += step, ++index) {
        const qreal left = helix.first.x(y);
        const qreal right = helix.second.x(y);
        if (std::abs(right - left) < helix.width * 1.6)
            continue;
        const QColor colour = index % 2 == 0 ? even : odd;
        painter.setPen(RoundPen(kOutline, 5.5));
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        painter.setPen(RoundPen(colour, 3.2));
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
}

// Above: the parents' red and blue strands twist down and close in. Behind
// the label they meet; below it the gold offspring helix opens out, its rungs
// taken in turn from the two parents' colours.
QImage PaintAbout() {
    constexpr int kOversampling = 2;
    QImage large = NewCanvas(kAboutSize * kOversampling, QImage::Format_RGB32);
    QPainter painter;
    Begin(painter, large, kOversampling);
    PaintNight(painter);

    constexpr qreal kTop = -6;
    constexpr qreal kJoin = 156;
    constexpr qreal kBottom = 330;
    const auto parentsAmplitude = [](qreal y) {
        const qreal s = std::clamp((y - kTop) / (kJoin - kTop), 0.0, 1.0);
        return 46 * (1 - s * s * s);
    };
    const auto childAmplitude = [](qreal y) {
        const qreal s = std::clamp((y - kJoin) / 70.0, 0.0, 1.0);
        return 40 * std::sin(s * std::numbers::pi / 2);
    };
    const Helix parents =
        TwistedPair(160, parentsAmplitude, 1.0 / 96.0, -std::numbers::pi / 2, kRed, kBlue, 11, 2);
    const Helix child = TwistedPair(160, childAmplitude, 1.0 / 96.0, 0, kGold, kGold, 11, 2);

    PaintGlow(painter, QPointF(160, 126), 90, QColor(120, 80, 200, 70));
    PaintGlow(painter, QPointF(160, 196), 90, QColor(230, 170, 40, 60));
    PaintHelix(painter, parents, kTop, kJoin,
               [&] { PaintRungs(painter, parents, kTop, kJoin, 14, kRed.light, kBlue.light); });
    PaintHelix(painter, child, kJoin, kBottom,
               [&] { PaintRungs(painter, child, kJoin, kBottom, 14, kRed.mid, kBlue.mid); });
    PaintGlow(painter, QPointF(160, kJoin), 62, QColor(255, 236, 170, 235));
    PaintGlow(painter, QPointF(160, kJoin), 22, QColor(255, 255, 255, 255));
    painter.end();

    return large.scaled(kAboutSize, kAboutSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

bool Write(const QImage& image, const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    if (image.save(QString::fromStdString(path), "PNG"))
        return true;
    std::fprintf(stderr, "make-pictures: cannot write %s\n", path.c_str());
    return false;
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A Windows icon file of PNG images (which Windows reads since Vista, in
// 32-bit colour): a header, a directory entry for each image, then the images.
QByteArray IcoFile(const std::vector<QImage>& images) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    std::vector<QByteArray> pngs;
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (const QImage& image : images) {
        pngs.push_back(Png(image.convertToFormat(QImage::Format_ARGB32)));
        // A side of 256 is written as 0.
        const auto side = static_cast<quint8>(image.width() % 256);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pngs.back().size()) << offset;
        offset += static_cast<quint32>(pngs.back().size());
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    return file;
}

// A macOS icon file: its tag and length, then each PNG image under the tag
// of its size.
QByteArray IcnsFile(const std::vector<std::pair<const char*, QImage>>& images) {
    QByteArray body;
    QDataStream entries(&body, QIODevice::WriteOnly);
    for (const auto& [tag, image] : images) {
        const QByteArray png = Png(image);
        entries.writeRawData(tag, 4);
        entries << quint32(8 + png.size());
        entries.writeRawData(png.constData(), static_cast<int>(png.size()));
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.writeRawData("icns", 4);
    out << quint32(8 + body.size());
    out.writeRawData(body.constData(), static_cast<int>(body.size()));
    return file;
}

bool WriteBytes(const QByteArray& bytes, const std::string& folder, const char* name) {
    QFile file(QString::fromStdString(folder + "/" + name));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "make-pictures: cannot write %s/%s\n", folder.c_str(), name);
    return false;
}

// The icon at the sizes of the icon themes (32 is window-icon.png itself),
// and the Windows and macOS icon files.
bool WriteIcons(const std::string& folder) {
    for (const int size : {16, 24, 48, 64, 128, 256}) {
        const std::string name = "an1x-splicor-" + std::to_string(size) + ".png";
        if (!Write(PaintWindowIcon(size), folder, name.c_str()))
            return false;
    }
    std::vector<QImage> windows;
    for (const int size : {16, 24, 32, 48, 64, 256})
        windows.push_back(PaintWindowIcon(size));
    const std::vector<std::pair<const char*, QImage>> mac = {
        {"icp4", PaintWindowIcon(16)},  {"icp5", PaintWindowIcon(32)},
        {"icp6", PaintWindowIcon(64)},  {"ic07", PaintWindowIcon(128)},
        {"ic08", PaintWindowIcon(256)}, {"ic09", PaintWindowIcon(512)}};
    return WriteBytes(IcoFile(windows), folder, "an1x-splicor.ico") &&
           WriteBytes(IcnsFile(mac), folder, "an1x-splicor.icns");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-pictures PICTURES_FOLDER ICONS_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = Write(PaintWindowIcon(), folder, "window-icon.png") &&
                         Write(PaintGenerateButton(), folder, "generate.png") &&
                         Write(PaintAbout(), folder, "about.png") && WriteIcons(argv[2]);
    return written ? 0 : 1;
}
