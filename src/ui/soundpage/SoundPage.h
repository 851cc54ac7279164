#pragma once

#include "breeding/crossing/OffspringOrigins.h"
#include "ui/soundpage/OffspringMap.h"
#include "ui/soundpage/ParameterModel.h"
#include "ui/soundpage/PreviewView.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;

namespace Ui {
class TfrmSound;
}

namespace an1x::ui {

// What the sound page shows of one sound: copies, so that the page never
// holds on to the session's documents.
struct ShownSound {
    QString name;  // as the lists show it
    QString where; // the list and position it was selected at
    SoundCopy sound;
    // None, the one parent of a mutation, or the two of a crossing (the
    // second as the crossing met it), with their names.
    std::vector<SoundCopy> parents;
    QStringList parentNames;
    // How a child of a climb or a constriction was made: "A+B, mutated 4 %".
    QString recipe;
};

// The sound page: one sound's every parameter, grouped, the two scenes side
// by side and its parents' values beside them; its envelopes and free EG as
// pictures; and the map of the offspring list's children, whose dots choose
// a child by mouse or arrow keys.
//
// The main window tells it what to show: it follows each selection without
// taking the keyboard from the list the user is in. It is not modal; Esc
// or Close only hides it. Ctrl+C copies the sound as text, the lines of
// `an1x-breed show`.
class TfrmSound : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSound(QWidget* parent = nullptr);
    ~TfrmSound() override;

    void ShowSound(const std::optional<ShownSound>& sound);
    // The offspring list's children on the map, and the one selected there.
    void ShowOffspring(std::vector<OffspringMap::Child> children, bool crossing);
    void SelectChild(int child);
    // The user's marks on the children (OffspringMap::Child::mark), by position.
    void ShowMarks(const QStringList& marks);

    // The shown sound's preview with its figures; none hides the pictures.
    void ShowPreview(std::shared_ptr<const preview::Preview> preview, const QString& figures);
    PreviewView& Preview() const { return *previewView_; }

    // Shows the page in front with the keyboard on the map, or brings it there.
    void ShowPage();

    // The parameters locked for the next runs, checked in the table.
    void ShowLocks(const ParameterSet& locks);

    // Whether the pictures stand above the table rather than beside it.
    bool Stacked() const { return stacked_; }

    // The shown sound as text, one line a parameter; empty for none.
    QString Text() const;
    const std::optional<ShownSound>& Shown() const { return shown_; }
    OffspringMap& Map() const;

    // Whether the map is to place the children by sound ("By sound").
    bool MapBySound() const;

protected:
    bool event(QEvent* event) override;

signals:
    // A dot of the map was clicked, or an arrow key moved to it.
    void ChildChosen(int child);
    // The user checked or cleared a lock, or cleared them all: the locks
    // the next runs should keep. The page shows them once ShowLocks says so.
    void LocksChosen(const ParameterSet& locks);
    // "Save locks..." and "Load locks...", which the main window does.
    void SaveLocksChosen();
    void LoadLocksChosen();
    // "By sound" was ticked or cleared.
    void MapBySoundChanged(bool bySound);

private:
    void btnCopyClick();
    void SetUpControls();
    void ConnectHandlers();
    void AddLockItems();
    // The parameter of the table's current cell: scene 2's on its side.
    const sound::Parameter* CurrentParameter() const;
    void ShowParentColumns();
    void ShowMapPlace();
    QSize WantedSize() const;
    // The least width that holds the pictures beside the names and both
    // scenes' own values.
    int SideBySideWidth() const;
    // On a page narrower than that, the pictures stand in a row above the
    // table, which then takes the page's whole width.
    void SetStacked(bool stacked);
    void FitPictures();
    // The legend of the table's marks.
    QString Marks() const;

    std::unique_ptr<Ui::TfrmSound> components_;
    ParameterModel model_;
    // Each column as wide as the widest value it can show.
    std::array<int, ParameterModel::kColumnCount> fittingWidths_{};
    std::optional<ShownSound> shown_;
    PreviewView* previewView_ = nullptr;
    QCheckBox* bySound_ = nullptr;
    bool placed_ = false;
    bool stacked_ = false;
    // Placed, but not yet by its own frame.
    bool framing_ = false;
};

} // namespace an1x::ui
