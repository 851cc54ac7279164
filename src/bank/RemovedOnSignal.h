#pragma once

#include <filesystem>

namespace an1x {

// While it lives, the file at `path` is removed should SIGINT (Ctrl+C) or
// SIGTERM end the program, so that a save stopped that way leaves no
// temporary file behind. It takes effect only for a signal that would end the
// program anyway: a program that handles or ignores the signal keeps its own
// way. The signal then ends the program as it would have. At most a few
// files are looked after at a time; one more, or one whose path is unusually
// long, is left as it would have been.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::filesystem::path& path);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_ = -1;
};

} // namespace an1x
