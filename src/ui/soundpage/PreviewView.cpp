/*
 * Turns a preview into two images and shows them with a line of figures beneath. A new preview or
 * a new width goes through DrawPictures, which mixes the channels down to one and renders the
 * waveform and the spectrogram at the widget's width. Painting then copies the stored images, so
 * the Fourier work is not repeated at each repaint. Both images must be redrawn when the preview
 * or the width changes, since paintEvent draws them unscaled. With no preview the images are
 * emptied and the figures text takes their place as a message.
 */
#include "ui/soundpage/PreviewView.h"

#include "preview/FrameSpectra.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace an1x::ui {
namespace {

constexpr int kWaveHeight = 60;
constexpr int kSpectrumHeight = 90;
constexpr int kFiguresHeight = 34;
constexpr int kWidth = 300;
// The spectrogram's scale: from the lowest to the highest frequency (or
// half the rate, where that is lower), and loudness from this far below
// the loudest bin (dark) to it (bright).
constexpr double kLowestHz = 40.0;
constexpr double kHighestHz = 12000.0;
constexpr double kRangeDb = 80.0;

// Each column's lowest and highest sample, the channels mixed.
QImage Waveform(const std::vector<float>& mono, QSize size, const QColor& ink) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (mono.empty())
        return image;
    QPainter painter(&image);
    painter.setPen(ink);
    const double middle = size.height() / 2.0;
    for (int x = 0; x < size.width(); ++x) {
        // Multiplying before dividing spreads the samples evenly: 1000 samples over 300 columns
        // give column 1 the samples 3 to 5.
        const std::size_t begin =
            mono.size() * static_cast<std::size_t>(x) / static_cast<std::size_t>(size.width());
        // At least one sample per column, or minmax_element would return an end iterator that must
        // not be read. With 100 samples over 300 columns, column 0 would otherwise run from 0 to
        // 0.
        const std::size_t end = std::max(begin + 1, mono.size() * static_cast<std::size_t>(x + 1) /
                                                        static_cast<std::size_t>(size.width()));
        const auto [low, high] =
            std::minmax_element(mono.begin() + static_cast<std::ptrdiff_t>(begin),
                                mono.begin() + static_cast<std::ptrdiff_t>(end));
        // Image rows count downwards, so a sample of 1 lands at row 0, 0 at row 30 and -1 at row
        // 60.
        painter.drawLine(QPointF(x, middle - *high * middle), QPointF(x, middle - *low * middle));
    }
    return image;
}

QColor Heat(double level) {
    // Dark blue through red to pale yellow.
    const double v = std::clamp(level, 0.0, 1.0);
    return QColor::fromHsvF(static_cast<float>(0.66 - 0.5 * v),
                            static_cast<float>(1.0 - 0.6 * v * v),
                            static_cast<float>(0.15 + 0.85 * v));
}

QImage Spectrogram(const std::vector<float>& mono, int sampleRate, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Heat(0.0));
    if (mono.empty() || sampleRate <= 0)
        return image;
    const int hop = preview::FrameHop(sampleRate);
    const preview::Spectra spectra =
        preview::SpectraOf(mono, sampleRate, hop, preview::FftSizeFor(hop));
    // Without frames there is no loudest bin to measure from, and the unsigned frames - 1 below
    // would wrap round.
    if (spectra.frames == 0)
        return image;
    // The floor keeps the division below from dividing by zero.
    const float loudest =
        std::max(1e-9f, *std::max_element(spectra.magnitudes.begin(), spectra.magnitudes.end()));
    const double octaves = std::log2(std::min(kHighestHz, sampleRate / 2.0) / kLowestHz);
    for (int y = 0; y < size.height(); ++y) {
        // Equal steps in rows are equal steps in octaves, from 40 Hz in the bottom row. With a top
        // of 12000 Hz and 90 rows, row 44 is halfway up the 8.23 octaves, at about 693 Hz.
        const double hz = kLowestHz * std::exp2(octaves * (size.height() - 1 - y) / size.height());
        const auto bin = std::min(spectra.Bins() - 1, static_cast<std::size_t>(hz / spectra.binHz));
        for (int x = 0; x < size.width(); ++x) {
            const std::size_t frame =
                std::min(spectra.frames - 1, spectra.frames * static_cast<std::size_t>(x) /
                                                 static_cast<std::size_t>(size.width()));
            const double db =
                20.0 * std::log10(std::max(1e-9f, spectra.Frame(frame)[bin]) / loudest);
            // The loudest bin has level 1, one 40 dB below it 0.5, and Heat clamps whatever lies
            // more than 80 dB below to 0.
            image.setPixelColor(x, y, Heat(1.0 + db / kRangeDb));
        }
    }
    return image;
}

} // namespace

PreviewView::PreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewView"));
    setMinimumSize(kWidth / 2, kWaveHeight + kSpectrumHeight + kFiguresHeight);
}

QSize PreviewView::sizeHint() const {
    return {kWidth, kWaveHeight + kSpectrumHeight + kFiguresHeight};
}

void PreviewView::ShowPreview(std::shared_ptr<const preview::Preview> preview,
                              const QString& figures) {
    preview_ = std::move(preview);
    figures_ = figures;
    setToolTip(figures_);
    DrawPictures();
    update();
}

void PreviewView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawPictures();
}

void PreviewView::DrawPictures() {
    if (preview_ == nullptr) {
        waveform_ = {};
        spectrogram_ = {};
        return;
    }
    const std::vector<float> mono = preview::MixedDown(*preview_);
    waveform_ = Waveform(mono, QSize(width(), kWaveHeight), palette().color(QPalette::WindowText));
    spectrogram_ = Spectrogram(mono, preview_->sampleRate, QSize(width(), kSpectrumHeight));
}

void PreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect wave(0, 0, width(), kWaveHeight);
    const QRect spectrum(0, kWaveHeight, width(), kSpectrumHeight);
    const QRect figures(0, kWaveHeight + kSpectrumHeight, width(), height() - spectrum.bottom());
    painter.fillRect(wave, palette().color(QPalette::Base));
    if (preview_ == nullptr) {
        painter.drawText(wave.united(spectrum), Qt::AlignCenter | Qt::TextWordWrap, figures_);
        return;
    }
    painter.drawImage(wave.topLeft(), waveform_);
    painter.drawImage(spectrum.topLeft(), spectrogram_);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence one pixel
    // less each way.
    painter.drawRect(wave.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(figures.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     figures_);
}

} // namespace an1x::ui
