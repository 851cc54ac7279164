#pragma once

namespace an1x::ui {

// Starts the desktop program: the application object, its title, the main
// window with the banks its arguments name (see ReadStartArguments) and the
// hidden About window, then the event loop until the main window closes.
// Every start is a program of its own: a bank opened while another copy
// runs opens in a window of its own, which shares nothing with the other
// but the keepers. Returns the process's exit code.
int RunApplication(int& argc, char** argv);

} // namespace an1x::ui
