#pragma once

#include "breeding/OffspringOrigins.h"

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SoundCopy> sound_;
    std::vector<SoundCopy> parents_;
};

} // namespace an1x::ui
