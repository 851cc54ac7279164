#pragma once

#include <QFont>

namespace an1x::ui {

// The window font every control uses unless it asks for Courier New.
QFont WindowFont();
// "Courier New" at `pixelSize` pixels, for the lists, labels and switches.
QFont CourierFont(int pixelSize);
// The size of the Courier texts of the main window and of every bank list.
inline constexpr int kCourierPixels = 11;

// Lets "Courier New" and "MS Sans Serif" fall back to fonts of the same
// metrics where they are missing, so texts still fit the fixed layout.
void InstallFontFallbacks();

} // namespace an1x::ui
