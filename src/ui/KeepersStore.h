#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace an1x {
class BreedingSession;
class Keepers;
class KeepersFileWriter;
} // namespace an1x

namespace an1x::ui {

class PlatformServices;

// Keeps the session's keepers in a file of the user's data folder, so that
// they outlive the program and a crash of it: read back at start, and
// written whole, atomically, after every change (keeps, removals, moves,
// undo and redo alike). The writing happens beside the window, which never
// waits for the disk; the last change is written before the store ends.
//
// A file that is there but cannot be read is moved aside under another name
// and never written over; the user is told once where it went and why. When
// it cannot even be moved aside, nothing is stored during this run. A write
// that fails is told once, not at every keep; the next change tries again.
class KeepersStore : public QObject {
    Q_OBJECT

public:
    // The file's name within the data folder.
    static constexpr char kFileName[] = "keepers.an1k";

    // The data folder's keepers file: QStandardPaths::AppDataLocation.
    static QString DefaultPath();

    // Messages are shown over `window`.
    KeepersStore(BreedingSession& session, PlatformServices& services, QWidget* window,
                 QString path = DefaultPath());
    ~KeepersStore() override;

    // Reads the stored keepers into the session and stores every later
    // change. Call once, before the first keep.
    void Start();

    const QString& Path() const { return path_; }

    // Returns once every change so far is in the file.
    void Flush();

private:
    // False when the stored file must be left alone.
    bool Read();
    void Written(const QString& failure);
    QString ShownPath() const;

    BreedingSession& session_;
    PlatformServices& services_;
    QWidget* window_;
    QString path_;
    // None once an unreadable file could not be moved aside: it must stay
    // as it is.
    std::unique_ptr<KeepersFileWriter> writer_;
    // Whether the last write failed and the user was told.
    bool failureTold_ = false;
};

} // namespace an1x::ui
