#include "cli/MidiSystem.h"

namespace an1x::cli {

// This an1x-breed was built without RtMidi.
MidiSystem BuiltInMidi() {
    return {};
}

} // namespace an1x::cli
