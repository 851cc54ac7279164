#include "breeding/keepers/KeepersFileWriter.h"

#include "breeding/keepers/KeepersFile.h"
#include "breeding/keepers/KeepersMerge.h"

#include <utility>

namespace an1x {
namespace {

// Reads the file and makes the change to what it holds. False when the file
// cannot be read.
bool MergeWithFile(const std::filesystem::path& path, Keepers base, const Keepers& target,
                   bool restore, KeepersSynced& synced) {
    std::string reason;
    KeepersFault fault = KeepersFault::Damaged;
    std::optional<KeepersRead> read = ReadKeepersFile(path, reason, &fault);
    synced.read = read.has_value();
    synced.damaged = !read && fault == KeepersFault::Damaged;
    synced.found = !read || read->found;
    if (!synced.read) {
        synced.failure = "it cannot be read (" + reason + ")";
        return false;
    }
    if (restore)
        base = SharedKeepers(target, read->keepers);
    MergedKeepers merged = MergeKeepers(base, target, read->keepers);
    synced.onDisk = std::move(read->keepers);
    synced.merged = std::move(merged.keepers);
    synced.dropped = merged.dropped;
    synced.failure.clear();
    return true;
}

// Sets a damaged file aside and writes the keepers `target` in its place,
// in one step under the lock: the file is copied aside and then replaced
// whole, so that no other copy ever finds it missing, as if it had been
// deleted (its watcher looks without the lock), nor sets aside the file put
// back. With nothing to keep, it is moved aside.
void SetAsideAndRestore(const std::filesystem::path& path, const Keepers& target,
                        KeepersSynced& synced) {
    std::string notMoved;
    synced.setAside =
        SetKeepersFileAside(path, notMoved, target.Empty() ? Aside::Move : Aside::Copy);
    if (synced.setAside.empty())
        return;
    synced.unreadable = std::exchange(synced.failure, std::string());
    synced.read = true;
    synced.damaged = false;
    synced.found = false;
    synced.onDisk = Keepers();
    synced.merged = target;
    synced.dropped = 0;
    if (!target.Empty())
        static_cast<void>(WriteKeepersFile(path, target, synced.failure));
}

} // namespace

KeepersFileWriter::KeepersFileWriter(std::filesystem::path path, Lock lock, Done done)
    : path_(std::move(path)), lock_(std::move(lock)), done_(std::move(done)),
      thread_([this] { Run(); }) {}

KeepersFileWriter::~KeepersFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void KeepersFileWriter::Sync(Keepers base, Keepers target, bool restore) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(base), std::move(target), restore});
    }
    wake_.notify_one();
}

std::optional<KeepersSynced> KeepersFileWriter::TakeResult() {
    const std::lock_guard lock(mutex_);
    if (results_.empty())
        return std::nullopt;
    KeepersSynced result = std::move(results_.front());
    results_.pop_front();
    return result;
}

void KeepersFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && !syncing_; });
}

KeepersSynced KeepersFileWriter::SyncFile(const Change& change) const {
    KeepersSynced synced;
    synced.target = change.target;
    // Most syncs only look: nothing to write, so no lock to take. A file
    // that cannot be opened is left as it is.
    const bool read = MergeWithFile(path_, change.base, change.target, change.restore, synced);
    if ((read && synced.merged == synced.onDisk) || (!read && !synced.damaged))
        return synced;
    // A read, a write or a lock that fails leaves why in synced.failure,
    // which is what the session is told (Stored).
    const auto locked = [&] {
        // The file may have changed since it was read: the change is made
        // to what it holds now. A file still damaged now is set aside here,
        // under the lock, so that no copy sets aside the file another has
        // just put back.
        if (!MergeWithFile(path_, change.base, change.target, change.restore, synced)) {
            if (synced.damaged)
                SetAsideAndRestore(path_, change.target, synced);
            return;
        }
        if (synced.merged == synced.onDisk)
            return;
        if (!WriteKeepersFile(path_, synced.merged, synced.failure))
            return;
    };
    if (!lock_)
        locked();
    else
        lock_(locked, synced.failure);
    return synced;
}

void KeepersFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
        if (waiting_.empty())
            return;
        const Change change = std::move(waiting_.front());
        waiting_.pop_front();
        syncing_ = true;
        lock.unlock();
        KeepersSynced synced = SyncFile(change);
        lock.lock();
        results_.push_back(std::move(synced));
        syncing_ = false;
        idle_.notify_all();
        if (done_) {
            lock.unlock();
            done_();
            lock.lock();
        }
    }
}

} // namespace an1x
