#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace an1x::ui {

// Which of the program's copies running at once this one is, so that each
// can open its window where the others' do not hide it: the first copy is
// 0, the next one 1, and so on; a number comes free when its copy ends.
//
// Each copy holds a lock file of its number in the user's runtime folder
// while it lives. A copy that crashed leaves its file behind, but QLockFile
// sees that no process holds it and takes it over.
class RunningCopy {
public:
    // Numbers beyond this are not looked for: the copy counts as the last.
    static constexpr int kMaxCopies = 32;

    // Takes the lowest free number among the locks in `folder`; 0 when the
    // folder takes no lock at all.
    explicit RunningCopy(const QString& folder = DefaultFolder());
    ~RunningCopy();
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    int Number() const { return number_; }

    // QStandardPaths::RuntimeLocation, or the temporary folder without one.
    static QString DefaultFolder();

private:
    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
};

} // namespace an1x::ui
