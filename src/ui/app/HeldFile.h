#pragma once

#include <QString>

namespace an1x::ui {

// A file this process holds open and locked against every other opening,
// its own included, for as long as the object lives. The system lets go of
// it when the process ends, however it ends, so a crash leaves no lock
// behind whatever became of the process's number. On Windows the file goes
// with the lock; elsewhere it stays, empty, for the next holder.
class HeldFile {
public:
    enum class Outcome { Held, HeldElsewhere, Failed };

    // Tries once; never waits for another holder.
    explicit HeldFile(const QString& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    Outcome Result() const { return outcome_; }

private:
    Outcome outcome_ = Outcome::Failed;
#ifdef Q_OS_WIN
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace an1x::ui
