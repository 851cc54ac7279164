#include "ui/app/FontSettingsWarmUp.h"

#include <system_error>

#ifdef AN1X_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace an1x::ui {

FontSettingsWarmUp::FontSettingsWarmUp() {
#ifdef AN1X_HAVE_FONTCONFIG
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the settings itself when it needs them.
    }
#endif
}

FontSettingsWarmUp::~FontSettingsWarmUp() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace an1x::ui
