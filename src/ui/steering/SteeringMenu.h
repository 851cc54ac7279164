#pragma once

#include "breeding/session/BreedingSession.h"

#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace an1x::ui {

class PlatformServices;

// What the steering items of the "&Breeding" menu do: "K&eep from first
// parent" (sections and parameter groups), "Breedin&g amount", "Cross &whole
// parameters", "Mutation strengt&h" and "&Jump size" (climbing), and the
// summary of what the next run follows. The session holds the options and
// the strength; the menu turns clicks on its items into them and shows them
// whenever they change, whoever changed them. Changing them is no action, so
// there is nothing to undo.
class SteeringMenu : public QObject {
    Q_OBJECT

public:
    // Questions and messages open over `window`.
    SteeringMenu(PlatformServices& services, QWidget& window);
    ~SteeringMenu() override;

    // Adds the items to the end of `menu`, after a separator.
    void AddTo(QMenu& menu);

    // Steers `session` from now on, with the kind of crossing stored by an
    // earlier run ("Cross &whole parameters"), until Stop. Without a
    // session the items are disabled and show what a new session starts
    // with.
    void Start(BreedingSession& session);
    void Stop();

    // What the next run follows, in four lines at most: "Keep: ...",
    // "Amount: ...", "Mutation: ...", "Jumps: ...".
    QString Summary() const;

signals:
    // The summary is another now.
    void SummaryChanged(const QString& summary);

private:
    void AddKeepMenu(QMenu& menu);
    void AddAmountMenu(QMenu& menu);
    void AddWholeItem(QMenu& menu);
    void AddStrengthMenu(QMenu& menu);
    void AddJumpMenu(QMenu& menu);

    void KeepSectionClick(SoundSection section, bool kept);
    void KeepGroupClick(sound::Group group, bool kept);
    void WholeParametersClick(bool whole);
    void AmountOtherClick();
    void StrengthOtherClick();
    // Changes the session's options as `change` does, but while the items
    // only show them.
    void ChangeOptions(const std::function<void(BreedingOptions&)>& change);
    void SetAmount(int percent);
    void SetStrength(const MutationStrength& strength);

    BreedingOptions Options() const;
    MutationStrength Strength() const;
    JumpSize Jump() const;
    void Show();

    PlatformServices& services_;
    QWidget& window_;
    BreedingSession* session_ = nullptr;
    Subscription following_;

    std::vector<std::pair<SoundSection, QAction*>> sectionItems_;
    std::vector<std::pair<sound::Group, QAction*>> groupItems_;
    std::vector<std::pair<int, QAction*>> amountItems_;
    QAction* amountOther_ = nullptr;
    QAction* wholeItem_ = nullptr;
    std::vector<std::pair<MutationStrength, QAction*>> strengthItems_;
    QAction* strengthOther_ = nullptr;
    std::vector<std::pair<JumpSize, QAction*>> jumpItems_;
    // While the items show the session's options, their signals go nowhere.
    bool showing_ = false;
};

} // namespace an1x::ui
