// A MIDI module as an older build of the program might have left it: its
// factory carries another number than the one the program asks for.

#if defined(_WIN32)
#define AN1X_MODULE_EXPORT __declspec(dllexport)
#else
#define AN1X_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" AN1X_MODULE_EXPORT void* an1x_new_midi_output_0(const char*) noexcept {
    return nullptr;
}
