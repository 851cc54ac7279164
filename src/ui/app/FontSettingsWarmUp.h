#pragma once

#include <thread>

namespace an1x::ui {

// Reads the system's font settings on another thread while it lives.
//
// Where Qt finds fonts through fontconfig (Linux and the BSDs), the first
// text the window measures makes fontconfig read its settings: some dozens
// of XML files and the font caches, several milliseconds. Qt connects to the
// display first, which leaves a second processor idle, so the program starts
// this read before it makes the application and Qt finds it done. fontconfig
// keeps one configuration for the process and is safe to start from two
// threads. Elsewhere this does nothing.
class FontSettingsWarmUp {
public:
    FontSettingsWarmUp();
    ~FontSettingsWarmUp();
    FontSettingsWarmUp(const FontSettingsWarmUp&) = delete;
    FontSettingsWarmUp& operator=(const FontSettingsWarmUp&) = delete;

private:
    std::thread reader_;
};

} // namespace an1x::ui
