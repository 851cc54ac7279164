#pragma once

#include "breeding/session/BreedingSession.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QMenuBar;
class QWidget;

namespace an1x::ui {

class PlatformServices;
class PreviewMenu;

// The "&Previews" menu of the main window over the breeding session:
// recording the previews of the offspring, of the list in focus or of the
// keepers; playing the selected sound's preview, alone or before its first
// parent's; playing on selection; and marking the duds of a round to drop.
// The preview menu does the recording and playing; these items choose what
// it is given. Boxes open over `window`.
class PreviewItems : public QObject {
    Q_OBJECT

public:
    // `focused` names the list an item acts on: the one with the focus, or
    // that had it last; none before any had it.
    PreviewItems(PlatformServices& services, PreviewMenu& previews, QWidget& window,
                 std::function<std::optional<BankList>()> focused);
    ~PreviewItems() override;

    // Adds the menu to `bar`, before `before`.
    void AddTo(QMenuBar& bar, QAction* before);
    // Acts on `session` from now on, until Stop; without one the items do
    // nothing.
    void Start(BreedingSession& session);
    void Stop();

    // The keepers window's list plays its previews by the same keys:
    // `selectedKeeper` says which keeper is selected there, or none (< 0).
    void AddToKeepers(QWidget& keepersWindow, std::function<int()> selectedKeeper);
    // A keeper selected in the keepers window plays while the previews play
    // on selection.
    void KeeperSelected(QWidget& keepersWindow, int keeper);

private:
    void RecordOffspringClick();
    void RecordSelectedClick();
    void RecordKeepersClick();
    void PlayPreviewClick();
    void PlayWithParentClick();
    void MarkDudsClick();
    std::optional<BankList> FocusedList() const;
    bool Generated() const { return session_ != nullptr && session_->Generated(); }

    PlatformServices& services_;
    PreviewMenu& previews_;
    QWidget& window_;
    std::function<std::optional<BankList>()> focused_;
    BreedingSession* session_ = nullptr;
};

} // namespace an1x::ui
