#pragma once

namespace an1x::ui {

// Starts the desktop program: the application object, its title, the main
// window and the hidden About window, then the event loop until the main
// window closes. Returns the process's exit code.
int RunApplication(int& argc, char** argv);

} // namespace an1x::ui
