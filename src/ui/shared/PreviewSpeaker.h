#pragma once

#include "audio/AudioPortsModule.h"

namespace an1x::ui {

// Where previews are heard: the output device of the audio settings, as
// the audio ports play them. Called from the window's thread only.
using PreviewSpeaker = audio::PreviewOutput;

} // namespace an1x::ui
