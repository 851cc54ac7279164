/*
 * Searches for sounds near a recording and keeps the result for listing and playing. MatchFrom
 * picks the bank to start from; Match loads the recording, opens the player, asks for the settings
 * and starts a worker thread that runs the search. The worker touches this object through calls
 * queued to its own thread, where Progressed, RoundDone and finally Finished update the window.
 * Finished joins the worker, gives the player back, stores the result and emits NearestFound,
 * after which the distances, the nearest bank and playback can be used.
 */
#include "ui/match/MatchMenu.h"

#include "audio/CachedPreviews.h"
#include "audio/SoundPlayer.h"
#include "bank/BankFormat.h"
#include "bank/HeldSounds.h"
#include "match/NearestBank.h"
#include "match/Target.h"
#include "preview/PreviewCache.h"
#include "ui/match/MatchWindow.h"
#include "ui/previews/PreviewMenu.h"
#include "ui/shared/FileErrorBox.h"
#include "ui/shared/ListName.h"
#include "ui/shared/NativeText.h"
#include "ui/shared/Placement.h"
#include "ui/shared/PlatformServices.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace an1x::ui {
namespace {

QString Distance(double distance) {
    return QString::number(distance, 'f', 4);
}

bool HoldsAnySound(const CAN1xEditDoc& bank) {
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        if (HoldsSound(bank, slot))
            return true;
    return false;
}

int SoundsIn(const CAN1xEditDoc& bank) {
    int sounds = 0;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        sounds += HoldsSound(bank, slot) ? 1 : 0;
    return sounds;
}

// How the search ended, in a sentence for its window.
QString Outcome(const match::MatchReport& report, const MatchQuestion& asked) {
    // The number of the last round that was finished, or 0 when the search ended before any was.
    const int heard = report.rounds.empty() ? 0 : report.rounds.back().round;
    const QString listed =
        report.best.empty()
            ? QString()
            : QStringLiteral(" The nearest sound lies at %1; the %2 nearest are in the offspring "
                             "list, nearest first, to climb from by hand.")
                  .arg(Distance(report.best.front().distance))
                  .arg(report.best.size());
    switch (report.outcome) {
    case match::MatchOutcome::Complete:
        return QStringLiteral("All %1 rounds heard.").arg(heard) + listed;
    case match::MatchOutcome::Reached:
        return QStringLiteral("A sound came near enough in round %1.").arg(heard) + listed;
    case match::MatchOutcome::Stopped:
        return QStringLiteral("Stopped after round %1.").arg(heard) + listed;
    // A failure leaves the switch for the sentence below, which gives the reason and still names
    // the nearest sounds if some were found.
    case match::MatchOutcome::Failed:
        break;
    }
    static_cast<void>(asked);
    return QStringLiteral("Matching stopped: %1").arg(QString::fromStdString(report.reason)) +
           listed;
}

} // namespace

// What the worker searches with: the recording, the player, the cache the
// previews are kept in, a copy of the bank started from, and the search.
struct MatchMenu::Search {
    // Members are built in the order they are declared, not the order written here. The store is
    // made from the cache, and the search from the player, the store, the target and the settings,
    // so search must stay declared after them.
    Search(std::shared_ptr<const match::Target> heardTarget,
           std::unique_ptr<audio::SoundPlayer> soundPlayer, const std::string& folder,
           std::uintmax_t limitBytes, const CAN1xEditDoc& bank,
           const match::MatchSettings& matchSettings)
        : target(std::move(heardTarget)), player(std::move(soundPlayer)), cache(folder, limitBytes),
          store(cache), start(bank), settings(matchSettings),
          search(*player, store, *target, settings) {}

    std::shared_ptr<const match::Target> target;
    std::unique_ptr<audio::SoundPlayer> player;
    preview::PreviewCache cache;
    audio::CachedPreviews store;
    // The worker reads this copy, so the session may go on to other banks while the search runs.
    CAN1xEditDoc start;
    match::MatchSettings settings;
    MatchQuestion asked;
    match::MatchSearch search;
};

MatchMenu::MatchMenu(PlatformServices& services, PreviewMenu& previews, QObject* parent)
    : QObject(parent), services_(services), previews_(previews) {}

// Destroying a thread that is still joinable ends the program, so it is joined here, after Stop
// has asked the search to end early. search_ is set whenever the worker is joinable, since
// Finished joins before it clears it. Calls the worker has queued by then are dropped with this
// object.
MatchMenu::~MatchMenu() {
    if (worker_.joinable()) {
        search_->search.Stop();
        worker_.join();
    }
}

// Adds both items but leaves the match item's triggered signal to the caller, which knows the
// session to start from. The window is kept by address for the play item, so it must outlive the
// menu's use of it.
QAction* MatchMenu::AddTo(QMenu& menu, QWidget& window) {
    menu.addSeparator();
    QAction* matchItem = menu.addAction(QStringLiteral("Match a recording b&y ear..."));
    matchItem->setObjectName(QStringLiteral("MatchRecording1"));
    QAction* playItem = menu.addAction(QStringLiteral("Play recording, then nearest"));
    playItem->setObjectName(QStringLiteral("PlayMatch1"));
    playItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    playItem->setEnabled(false);
    connect(playItem, &QAction::triggered, this,
            [this, from = &window] { PlayRecordingThenNearest(from); });
    // The item is off while a search runs and on again once Finished has reported.
    connect(this, &MatchMenu::RunningChanged, matchItem,
            [matchItem](bool running) { matchItem->setEnabled(!running); });
    connect(this, &MatchMenu::NearestFound, playItem,
            [this, playItem] { playItem->setEnabled(CanPlay()); });
    return matchItem;
}

void MatchMenu::MatchFrom(QWidget* from, const QString& folder, const BreedingSession& session,
                          bool adjustPitch) {
    // A generated round is preferred, but one without a single sound falls back to the first bank,
    // which must then be loaded.
    const bool fromOffspring =
        session.Generated() && HoldsAnySound(session.Bank(BankList::Offspring));
    const BankList start = fromOffspring ? BankList::Offspring : BankList::First;
    if (!session.Loaded(start)) {
        services_.ShowMessage(from, QStringLiteral("Open a bank, or breed a round, first: the "
                                                   "search starts from its sounds."));
        return;
    }
    Match(from, folder, session.Bank(start),
          fromOffspring ? ListName(BankList::Offspring) : QStringLiteral("the first bank"),
          session.Options(), ClimbControls{adjustPitch, session.GetJumpSize()});
}

void MatchMenu::Match(QWidget* from, const QString& folder, const CAN1xEditDoc& start,
                      const QString& name, const BreedingOptions& options,
                      const ClimbControls& controls) {
    // One search at a time, and none while previews are being recorded. Assigning a new thread to
    // worker_ while the old one is joinable would end the program.
    if (Running() || previews_.Recording())
        return;
    const QString path = services_.GetAudioFileName(from, folder);
    if (path.isEmpty())
        return;
    // Shared, because Finished keeps the recording for playback after the search itself is gone.
    auto target = std::make_shared<match::Target>();
    if (std::string reason; !match::LoadTarget(ToFileSystemPath(path), *target, reason)) {
        ShowFileError(services_, from, reason);
        return;
    }
    const int sounds = SoundsIn(start);
    // MatchFrom can still pass a first bank that is loaded but empty. Found out here, before the
    // player is opened, so nothing has to be given back.
    if (sounds == 0) {
        services_.ShowMessage(from, QStringLiteral("%1 holds no sound to start from.").arg(name));
        return;
    }
    const std::string cacheFolder = services_.PreviewCacheFolder().toStdString();
    if (cacheFolder.empty()) {
        services_.ShowMessage(from, QStringLiteral("There is no folder to keep previews in."));
        return;
    }
    const PreviewSettings previewSettings = services_.ReadPreviewSettings();
    // Opened before the question is asked, because the question shows the seconds per sound, which
    // the player works out. From here on, each way out has to release the player and call
    // PlayerDone.
    auto player =
        previews_.OpenPlayer(from, previewSettings, QStringLiteral("The synth cannot be heard"));
    if (player == nullptr)
        return;

    match::MatchSettings settings;
    settings.recording = previewSettings.recording;
    // The recording's own note is what the question offers; the answer's note replaces it below,
    // before the settings are copied into the search.
    settings.recording.note = target->note;
    settings.options = options;
    settings.controls = controls;
    MatchQuestion question;
    question.target = QFileInfo(path).fileName();
    question.pitchHz = target->pitchHz;
    question.note = target->note;
    question.startSounds = sounds;
    question.roundSounds = static_cast<int>(bankfile::kSlotCount);
    question.secondsPerSound = player->SecondsPerSound(settings.recording);
    const std::optional<MatchAnswer> answer = services_.AskMatch(from, question);
    if (!answer) {
        // The player is destroyed before PlayerDone reports it finished, the same order as in
        // Finished.
        player.reset();
        previews_.PlayerDone();
        return;
    }
    settings.rounds = answer->rounds;
    settings.until = answer->until;
    settings.recording.note = answer->note;

    // The search copies the settings, so the answer must be in them by now. It must also exist
    // before the worker starts, which reaches it through search_.
    search_ = std::make_unique<Search>(target, std::move(player), cacheFolder,
                                       previewSettings.CacheLimitBytes(), start, settings);
    search_->asked = question;
    from_ = from;
    MatchWindow& window = ShownWindow(from);
    window.Started(question.target, settings.rounds);
    match::MatchCalls calls;
    // Run makes these calls away from this object's thread, and widgets may be used on the GUI
    // thread alone, so each call is queued with its own copy of the figures.
    calls.progress = [this](const match::MatchProgress& progress) {
        QMetaObject::invokeMethod(
            this, [this, progress] { Progressed(progress); }, Qt::QueuedConnection);
    };
    calls.roundDone = [this](const match::RoundFigures& figures, const std::vector<match::Found>&) {
        QMetaObject::invokeMethod(
            this, [this, figures] { RoundDone(figures); }, Qt::QueuedConnection);
    };
    // Finished is queued after Run has returned, so it arrives behind the progress the worker
    // queued before it. search_ stays in place until then, and the worker does not use it
    // afterwards.
    worker_ = std::thread([this, calls] {
        const match::MatchReport report = search_->search.Run(search_->start, calls);
        QMetaObject::invokeMethod(
            this, [this, report] { Finished(report); }, Qt::QueuedConnection);
    });
    emit RunningChanged(true);
}

// The window is made at the first match and shown again for later ones, so its signals are
// connected once and it is placed once.
MatchWindow& MatchMenu::ShownWindow(QWidget* from) {
    if (window_ == nullptr) {
        window_ = new MatchWindow(from);
        connect(window_, &MatchWindow::StopAsked, this, &MatchMenu::Stop);
        connect(window_, &MatchWindow::PlayAsked, this,
                [this] { PlayRecordingThenNearest(window_); });
        // First beside the window it was asked from; later where the user
        // left it.
        if (from != nullptr)
            PlaceBeside(*window_, *from->window());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

MatchWindow* MatchMenu::Window() const {
    return window_;
}

// Does nothing when no search is held. Otherwise it just asks: the results arrive later through
// Finished, as for any other ending.
void MatchMenu::Stop() {
    if (search_ != nullptr)
        search_->search.Stop();
}

// The call was queued, so the window or the search may be gone by the time it runs.
void MatchMenu::Progressed(const match::MatchProgress& progress) {
    if (window_ != nullptr && Running())
        window_->Progressed(progress.round, progress.rounds, progress.best, progress.secondsLeft);
}

void MatchMenu::RoundDone(const match::RoundFigures& figures) {
    if (window_ != nullptr && Running())
        window_->RoundDone({figures.round, figures.best, figures.median});
}

// Runs as the worker's last queued call, so the join waits for little more than the thread's end.
// After it no other thread uses the search. Moving search_ into a local makes a later Stop do
// nothing, while the start bank, recording and settings stay readable to the end of this method.
void MatchMenu::Finished(const match::MatchReport& report) {
    worker_.join();
    std::unique_ptr<Search> search = std::move(search_);
    search->player.reset();
    previews_.PlayerDone();
    previews_.CacheChanged();
    emit RunningChanged(false);
    if (window_ != nullptr)
        window_->Ended(Outcome(report, search->asked), !report.best.empty());
    // Returns before the stored result is touched, so the recording and sounds of an earlier match
    // remain listed and playable.
    if (report.best.empty()) {
        services_.ShowMessage(from_, QStringLiteral("Matching stopped before a sound was heard: %1")
                                         .arg(QString::fromStdString(report.reason)));
        return;
    }
    // Everything is stored before NearestFound is emitted, because its receivers read it at once:
    // the play item asks CanPlay, and the main window lists Nearest and looks up the distances.
    target_ = search->target;
    heardWith_ = search->settings.recording;
    found_ = report.best;
    nearest_ = match::NearestBank(search->start, found_);
    emit NearestFound();
    // A search that failed midway still lists what it had found, so the reason is told after the
    // listing.
    if (report.outcome == match::MatchOutcome::Failed)
        services_.ShowMessage(from_, QStringLiteral("Matching stopped: %1 The nearest sounds "
                                                    "found so far are listed.")
                                         .arg(QString::fromStdString(report.reason)));
}

// Looks the sound up by its contents, not its slot, so a distance stays with its sound in whatever
// order the bank holds it. Empty for a sound that the last match did not list.
std::optional<double> MatchMenu::DistanceOf(const SoundRecord& sound) const {
    const auto found = std::find_if(found_.begin(), found_.end(), [&sound](const match::Found& f) {
        return f.sound.sound == sound;
    });
    if (found == found_.end())
        return std::nullopt;
    return found->distance;
}

QString MatchMenu::DistanceNote(const BreedingSession& session, const CAN1xEditDoc& bank,
                                int slot) const {
    // Compared by address: distances are shown for the very bank the offspring list shows, and an
    // equal copy elsewhere gets none.
    if (&bank != session.Listed(BankList::Offspring) || !HoldsSound(bank, slot))
        return QString();
    const std::optional<double> distance = DistanceOf(bank.Sound(slot));
    return distance ? Distance(*distance) : QString();
}

void MatchMenu::PlayRecordingThenNearest(QWidget* from) {
    if (!CanPlay()) {
        services_.ShowMessage(from,
                              QStringLiteral("\"Match a recording by ear...\" finds the sounds "
                                             "to compare with a recording first."));
        return;
    }
    const std::string folder = services_.PreviewCacheFolder().toStdString();
    std::optional<preview::Preview> nearest;
    // The key joins the nearest sound with the recording settings the search heard it with; with
    // the current settings, changed since, the lookup could miss. found_ is not empty here, as
    // Finished does not store an empty result. The lookup can still fail, since the cache may have
    // dropped the preview in the meantime.
    if (!folder.empty())
        nearest = preview::PreviewCache(folder).Find(
            preview::PreviewKey(found_.front().sound.sound, heardWith_));
    if (!nearest) {
        services_.ShowMessage(from, QStringLiteral("The nearest sound's preview is no longer "
                                                   "in the cache."));
        return;
    }
    previews_.PlayOneAfterOther(from, target_->sound, *nearest, heardWith_);
}

} // namespace an1x::ui
