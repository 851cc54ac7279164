// The module's only entry points: the RtMidi ports behind the interfaces of
// MidiOutput.h and MidiInput.h. Everything else in the module stays hidden.

#include "midi/MidiPortsModule.h"

#include "midi/RtMidiInput.h"
#include "midi/RtMidiOutput.h"

#include <string_view>
#include <type_traits>

#if defined(_WIN32)
#define AN1X_MODULE_EXPORT __declspec(dllexport)
#else
#define AN1X_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

AN1X_MODULE_EXPORT an1x::midi::MidiOutput* an1x_new_midi_output_2(const char* clientName) noexcept;
AN1X_MODULE_EXPORT an1x::midi::MidiInput* an1x_new_midi_input_2(const char* clientName) noexcept;

an1x::midi::MidiOutput* an1x_new_midi_output_2(const char* clientName) noexcept {
    try {
        return new an1x::midi::RtMidiOutput(clientName);
    } catch (...) {
        return nullptr;
    }
}

an1x::midi::MidiInput* an1x_new_midi_input_2(const char* clientName) noexcept {
    try {
        return new an1x::midi::RtMidiInput(clientName);
    } catch (...) {
        return nullptr;
    }
}

} // extern "C"

// The program finds the factories by the names and types of the shared header.
static_assert(std::string_view(an1x::midi::kNewMidiOutputSymbol) == "an1x_new_midi_output_2");
static_assert(std::string_view(an1x::midi::kNewMidiInputSymbol) == "an1x_new_midi_input_2");
static_assert(std::is_same_v<decltype(&an1x_new_midi_output_2), an1x::midi::NewMidiOutput>);
static_assert(std::is_same_v<decltype(&an1x_new_midi_input_2), an1x::midi::NewMidiInput>);
