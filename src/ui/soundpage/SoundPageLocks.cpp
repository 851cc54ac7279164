// The sound page's locks: the parameters the next runs keep, checked in its
// table, and saved or loaded as a set by name.

#include "ui/shared/PlatformServices.h"
#include "ui/soundpage/SoundPageFollower.h"

#include <QMap>
#include <string>

namespace an1x::ui {

// Locks are options of the next runs, as the kept parts are: no step.
void SoundPageFollower::SetLocks(const ParameterSet& locks) {
    if (session_ == nullptr)
        return;
    BreedingOptions options = session_->Options();
    options.SetLocked(locks);
    session_->SetOptions(options);
}

void SoundPageFollower::SaveLocks() {
    if (session_ == nullptr)
        return;
    QMap<QString, QString> sets = services_.ReadLockSets();
    std::optional<QString> name = services_.AskLockSetName(page_.get(), sets.keys(), true);
    if (!name)
        return;
    // The store takes a slash for a folder of names.
    name->replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    sets.insert(*name, QString::fromStdString(LockList(session_->Options().Locked())));
    if (!services_.WriteLockSets(sets))
        services_.ShowMessage(page_.get(),
                              QStringLiteral("The locks could not be saved as \u201c%1\u201d: the "
                                             "settings cannot be written.")
                                  .arg(*name));
}

void SoundPageFollower::LoadLocks() {
    if (session_ == nullptr)
        return;
    const QMap<QString, QString> sets = services_.ReadLockSets();
    if (sets.isEmpty()) {
        services_.ShowMessage(page_.get(),
                              QStringLiteral("No locks are saved yet: lock parameters, then "
                                             "\u201cSave locks...\u201d."));
        return;
    }
    const std::optional<QString> name = services_.AskLockSetName(page_.get(), sets.keys(), false);
    if (!name || !sets.contains(*name))
        return;
    std::string unknown;
    const std::string list = sets.value(*name).toStdString();
    // A set saved with no lock, or by a version that named a parameter
    // otherwise, loads what it can be read as: nothing, or said so.
    const std::optional<ParameterSet> locks =
        list.empty() ? ParameterSet{} : ParseLockList(list, unknown);
    if (!locks) {
        services_.ShowMessage(page_.get(),
                              QStringLiteral("The locks \u201c%1\u201d name no parameter "
                                             "\u201c%2\u201d; nothing was loaded.")
                                  .arg(*name, QString::fromStdString(unknown)));
        return;
    }
    SetLocks(*locks);
}

} // namespace an1x::ui
