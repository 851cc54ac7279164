#pragma once

#include <QString>
#include <memory>

namespace an1x::ui {

class HeldFile;

// Which of the program's copies running at once this one is, so that each
// can open its window where the others' do not hide it: the first copy is
// 0, the next one 1, and so on; a number comes free when its copy ends.
//
// Each copy holds a file of its number open and locked (HeldFile) while it
// lives, in a folder of the program's own (DefaultFolder). The system lets
// go of it when the copy ends, crashed or not: no process number is stored,
// so none that the system hands out again can keep a number taken.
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

    // On Windows %LOCALAPPDATA%\an1x-splicor, out of sight, where no file
    // of the user's lies (Qt's runtime folder is the profile's root there);
    // elsewhere QStandardPaths::RuntimeLocation ($XDG_RUNTIME_DIR); the
    // temporary folder without either.
    static QString DefaultFolder();

private:
    std::unique_ptr<HeldFile> lock_;
    int number_ = 0;
};

} // namespace an1x::ui
