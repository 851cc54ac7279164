#pragma once

#include "breeding/crossing/OffspringOrigins.h"
#include "ui/soundpage/DrawnTitle.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace an1x::ui {

// The amp and filter envelopes of both scenes as shapes: attack, decay,
// sustain and release on one time axis shared by all four, so that their
// lengths compare at a glance. A child's parents are drawn faint behind it.
class EnvelopeView : public QWidget {
public:
    explicit EnvelopeView(QWidget* parent = nullptr);

    void SetSounds(const std::optional<SoundCopy>& sound, std::vector<SoundCopy> parents);

    QSize sizeHint() const override;
    // Narrow enough to stand beside the table, tall enough for each title
    // on two lines above a plot.
    QSize minimumSizeHint() const override;

    // Each envelope's title where it is drawn, at the view's size.
    std::vector<DrawnTitle> Titles() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF Panel(std::size_t envelope) const;

    std::optional<SoundCopy> sound_;
    std::vector<SoundCopy> parents_;
};

} // namespace an1x::ui
