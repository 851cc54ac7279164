/*
 * Finds the MIDI module's file in a list of folders, loads it through QLibrary and looks up entry
 * points in it by name. MidiPortsFolders builds the list, and the two functions that load walk it
 * in order, passing over relative folders. Trouble comes back as text. LoadMidiPorts goes on to
 * the next folder after a file it cannot use, while ResolveInMidiPorts lets the first file it
 * finds decide.
 */
#include "midi/MidiPortsLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace an1x::midi {
namespace {

// The build gives the module's file name, and on systems that install it
// apart from the program, its folder relative to the program's.
constexpr char kModuleFile[] = AN1X_MIDI_PORTS_FILE;

} // namespace

QStringList MidiPortsFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    // Without this return, the joined path below would start at the root and still pass as
    // absolute.
    if (program.isEmpty())
        return {};
    QStringList folders{program};
#ifdef AN1X_MIDI_PORTS_INSTALLED
    // cleanPath folds any "..": "/opt/bin" with "../lib" becomes "/opt/lib".
    folders.append(
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(AN1X_MIDI_PORTS_INSTALLED)));
#endif
    return folders;
}

MidiPortsFactories LoadMidiPorts(const QStringList& folders) {
    const QString name = QString::fromLatin1(kModuleFile);
    QStringList looked;
    QStringList failures;
    for (const QString& folder : folders) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        looked.append(QDir::toNativeSeparators(folder));
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        // QLibrary leaves the module loaded when it goes.
        QLibrary module(path);
        if (!module.load()) {
            failures.append(module.errorString());
            continue;
        }
        const MidiPortsFactories factories{
            reinterpret_cast<NewMidiOutput>(module.resolve(kNewMidiOutputSymbol)),
            reinterpret_cast<NewMidiInput>(module.resolve(kNewMidiInputSymbol)),
            {}};
        // One factory alone is not enough: a module lacking either name is refused and the next
        // folder is tried.
        if (factories.newOutput != nullptr && factories.newInput != nullptr)
            return factories;
        // Nothing of it is in use yet.
        module.unload();
        failures.append(QStringLiteral("%1 is not the MIDI module of this version of the program")
                            .arg(QDir::toNativeSeparators(path)));
    }
    // A plain absence is reported only when no file was found anywhere; otherwise the reasons
    // gathered from the files that were tried say more.
    if (failures.isEmpty() && looked.isEmpty())
        failures.append(QStringLiteral("there is no folder to look for %1 in").arg(name));
    else if (failures.isEmpty())
        failures.append(
            QStringLiteral("%1 is not in %2").arg(name, looked.join(QStringLiteral(" or "))));
    return {nullptr, nullptr, failures.join(QStringLiteral("; "))};
}

QFunctionPointer ResolveInMidiPorts(const QStringList& folders, const char* symbol,
                                    QString& failure) {
    const QString name = QString::fromLatin1(kModuleFile);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (!QDir::isAbsolutePath(folder) || !QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (!module.load()) {
            failure = module.errorString();
            return nullptr;
        }
        // On success `failure` keeps whatever the caller had in it.
        if (const QFunctionPointer found = module.resolve(symbol))
            return found;
        failure = QStringLiteral("%1 is not the module of this version of the program")
                      .arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    failure = QStringLiteral("%1 is not where the program looks for it").arg(name);
    return nullptr;
}

} // namespace an1x::midi
