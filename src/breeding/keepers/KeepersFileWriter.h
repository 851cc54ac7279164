#pragma once

#include "breeding/keepers/Keepers.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace an1x {

// The outcome of one sync of the keepers file.
struct KeepersSynced {
    // The keepers the session had when it asked.
    Keepers target;
    // Whether the file could be read; when not, the keepers below mean
    // nothing and `failure` says why.
    bool read = false;
    // Whether a file that was not read is damaged, rather than one that
    // could not be opened, which may be read again later as it is.
    bool damaged = false;
    // Where a damaged file was moved aside, under the lock, so that it is
    // never written over; empty when it was not (or could not be) moved.
    // The keepers asked for then take its place at once (`merged`, with
    // nothing `onDisk`), and `unreadable` says why it could not be read.
    std::filesystem::path setAside;
    std::string unreadable;
    // Whether there was a file to read: none reads as no keepers.
    bool found = false;
    // What the file held, and the same with the session's change made to it:
    // what the file holds now, unless the write failed.
    Keepers onDisk;
    Keepers merged;
    // Sounds the change added that found no room in the file's keepers.
    std::size_t dropped = 0;
    // Empty, or why the file could not be read or written.
    std::string failure;

    bool Stored() const { return read && failure.empty(); }
};

// Keeps the keepers file in step with a session's keepers, on a thread of
// its own, so that a keep never waits for the disk: each write is flushed
// to the disk before it replaces the file, which can take tens of
// milliseconds.
//
// Several copies of the program may share the file, so each sync makes the
// session's change to the file as it is on disk: it reads the file, makes
// the change from `base` to `target` to the keepers there (MergeKeepers) and
// writes the result when it differs, all while holding the file's lock. So
// copies add to each other's keepers instead of overwriting them. Reading
// alone takes no lock: the file is always replaced whole and atomically, so
// a reader sees old keepers or new ones, and a crash at any moment leaves
// one or the other, never a damaged file.
class KeepersFileWriter {
public:
    // Runs `locked` while holding the file's lock, which other copies of the
    // program take too. Returns false when the lock could not be had, with
    // why in `reason` (Reason.h); `locked` then does not run.
    using Lock = std::function<bool(const std::function<void()>& locked, std::string& reason)>;
    // Told, on the writer's thread, that a sync is done: TakeResult has it.
    using Done = std::function<void()>;

    KeepersFileWriter(std::filesystem::path path, Lock lock, Done done);
    // Finishes the syncs handed in, then ends the thread.
    ~KeepersFileWriter();
    KeepersFileWriter(const KeepersFileWriter&) = delete;
    KeepersFileWriter& operator=(const KeepersFileWriter&) = delete;

    // Makes the change from `base` to `target` to the file. Syncs run in the
    // order handed in. A `restore` puts back keepers the file lost to no
    // copy's change: it adds those of `target` that the file lacks as it is
    // when written (the base is what the two share then), so that two copies
    // putting back the same keepers store each once.
    void Sync(Keepers base, Keepers target, bool restore = false);
    // The oldest outcome not taken yet.
    [[nodiscard]] std::optional<KeepersSynced> TakeResult();
    // Returns once every sync handed in is done.
    void Flush();

private:
    struct Change {
        Keepers base;
        Keepers target;
        bool restore = false;
    };

    void Run();
    KeepersSynced SyncFile(const Change& change) const;

    const std::filesystem::path path_;
    const Lock lock_;
    const Done done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Change> waiting_;
    std::deque<KeepersSynced> results_;
    bool syncing_ = false;
    bool stopping_ = false;
    // Last, so that it starts once everything it uses is there.
    std::thread thread_;
};

} // namespace an1x
