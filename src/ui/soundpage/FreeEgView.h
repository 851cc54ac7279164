#pragma once

#include "breeding/crossing/OffspringOrigins.h"

#include <QWidget>
#include <optional>

namespace an1x::ui {

// The free EG's four tracks as curves over their length, each with the
// parameter it moves and the scenes it acts on; a track that acts on no
// scene is drawn faint.
class FreeEgView : public QWidget {
public:
    explicit FreeEgView(QWidget* parent = nullptr);

    void SetSound(const std::optional<SoundCopy>& sound);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SoundCopy> sound_;
};

} // namespace an1x::ui
