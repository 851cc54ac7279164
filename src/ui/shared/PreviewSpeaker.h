#pragma once

#include "preview/Preview.h"

#include <string>

namespace an1x::ui {

// Where previews are heard: the output device of the audio settings.
// Called from the window's thread only.
class PreviewSpeaker {
public:
    virtual ~PreviewSpeaker() = default;
    // Starts playing `preview` on `output` (a port name as listed; empty:
    // the system's default), each sample times `gain`, stopping what plays.
    // False with why in `reason` when nothing plays.
    [[nodiscard]] virtual bool Play(const std::string& output, const preview::Preview& preview,
                                    double gain, std::string& reason) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};

} // namespace an1x::ui
