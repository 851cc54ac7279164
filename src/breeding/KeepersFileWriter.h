#pragma once

#include "breeding/Keepers.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace an1x {

// Writes the keepers file on a thread of its own, so that a keep never waits
// for the disk: each write is flushed to the disk before it replaces the
// file, which can take tens of milliseconds.
//
// Keepers handed in while a write is on its way wait for it; of those, only
// the newest is written next. The file so always ends up holding the last
// keepers handed in, and since every write is atomic, a crash at any moment
// leaves either older keepers or newer ones, never a damaged file.
class KeepersFileWriter {
public:
    // Told the outcome of each write, on the writer's thread: an empty
    // string, or why the file could not be written.
    using Written = std::function<void(const std::string& failure)>;

    KeepersFileWriter(std::filesystem::path path, Written written);
    // Writes what is still waiting, then ends the thread.
    ~KeepersFileWriter();
    KeepersFileWriter(const KeepersFileWriter&) = delete;
    KeepersFileWriter& operator=(const KeepersFileWriter&) = delete;

    void Write(Keepers keepers);
    // Returns once everything handed in is written.
    void Flush();

private:
    void Run();

    const std::filesystem::path path_;
    const Written written_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Keepers> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    // Last, so that it starts once everything it uses is there.
    std::thread thread_;
};

} // namespace an1x
