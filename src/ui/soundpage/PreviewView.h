#pragma once

#include "preview/Preview.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

namespace an1x::ui {

// A sound's preview as pictures: its waveform over time above, its
// spectrogram (frequency upwards on a scale of octaves, loudness as
// brightness) below, and its figures under them.
class PreviewView : public QWidget {
    Q_OBJECT

public:
    explicit PreviewView(QWidget* parent = nullptr);

    // Shows `preview` with `figures`; none shows that there is none.
    void ShowPreview(std::shared_ptr<const preview::Preview> preview, const QString& figures);
    const QString& Figures() const { return figures_; }
    bool HasPreview() const { return preview_ != nullptr; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawPictures();

    std::shared_ptr<const preview::Preview> preview_;
    QString figures_;
    QImage waveform_;
    QImage spectrogram_;
};

} // namespace an1x::ui
