// "Show &keepers..." in the main window's "&Breeding" menu.

#include "ui/Main.h"

namespace an1x::ui {

// Opens the keepers window, which drives the same session through Perform
// and follows it through SessionChanged.
void TfrmMain::ShowKeepers() {}

// The item stays disabled until there is a keepers window to open.
bool TfrmMain::CanShowKeepers() const {
    return false;
}

} // namespace an1x::ui
