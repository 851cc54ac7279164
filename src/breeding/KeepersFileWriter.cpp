/*
 * Hands keepers from callers to one writing thread through a single waiting place guarded by a
 * mutex. Write overwrites that place, Run empties it and writes the file, and Flush sleeps until
 * nothing is waiting or being written.
 */
#include "breeding/KeepersFileWriter.h"

#include "breeding/KeepersFile.h"

namespace an1x {

KeepersFileWriter::KeepersFileWriter(std::filesystem::path path, Written written)
    : path_(std::move(path)), written_(std::move(written)), thread_([this] { Run(); }) {}

KeepersFileWriter::~KeepersFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void KeepersFileWriter::Write(Keepers keepers) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(keepers);
    }
    wake_.notify_one();
}

void KeepersFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void KeepersFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        // Stopping counts only once nothing waits, so the last keepers still reach the disk.
        if (!waiting_)
            return;
        const Keepers keepers = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        // Unlocked, so Write need not wait for the disk. `writing_` stays set through the
        // callback, which therefore must not call Flush.
        lock.unlock();
        const std::string failure = WriteKeepersFile(path_, keepers);
        if (written_)
            written_(failure);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

} // namespace an1x
