#pragma once

#include "breeding/crossing/OffspringOrigins.h"
#include "breeding/options/BreedingOptions.h"
#include "sound/Parameter.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace an1x::ui {

// The sound page's table: every parameter of a sound, grouped as the synth's
// manual groups them, each value as the synth's display shows it. A scene's
// parameter has one row, with both scenes side by side; the parents' values
// stand beside the sound's own, a value that differs from the first
// parent's is marked, and so is a value the synth does not accept.
//
// A new sound changes only the values, so the table keeps its place and
// asks only for the rows it shows.
class ParameterModel : public QAbstractTableModel {
public:
    enum Column {
        kName,
        kScene1,
        kScene1Parent1,
        kScene1Parent2,
        kScene2,
        kScene2Parent1,
        kScene2Parent2,
        kColumnCount
    };

    explicit ParameterModel(QObject* parent = nullptr);

    // The sound and its parents (none, the one of a mutation, or the two of
    // a crossing, the second as the crossing met it); none for no sound.
    void SetSound(const std::optional<SoundCopy>& sound, std::vector<SoundCopy> parents);
    int ParentCount() const { return static_cast<int>(parents_.size()); }

    // What ends a value the synth does not accept: "!" by default.
    void SetOutOfRangeMark(const QString& mark);
    const QString& GetOutOfRangeMark() const { return outOfRangeMark_; }

    // The parameters locked, each checked in its own value's cell (the
    // common or scene 1 column, or scene 2's). Checking or clearing one
    // goes to `changed`, which decides: the checks follow SetLocks only.
    void SetLocks(const ParameterSet& locks);
    const ParameterSet& Locks() const { return locks_; }
    using LockChange = std::function<void(const sound::Parameter& parameter, bool locked)>;
    void OnLockChange(LockChange changed) { lockChanged_ = std::move(changed); }
    // The parameter a cell's check locks, or none.
    const sound::Parameter* LockedBy(const QModelIndex& index) const;

    // A row that heads a group rather than holding a parameter.
    bool IsGroupRow(int row) const;
    // The row of a parameter (for a scene's, the row of both scenes).
    int RowOf(const sound::Parameter& parameter) const;

    // Every text a column's cells can show, whatever the sound: a column
    // this wide for all of them never cuts a value short.
    QStringList PossibleTexts(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row {
        sound::Group group;
        const sound::Parameter* scene1 = nullptr; // or the common parameter
        const sound::Parameter* scene2 = nullptr;
    };
    // Which sound and parameter a cell shows, if any.
    struct Cell {
        const SoundCopy* sound = nullptr;
        const sound::Parameter* parameter = nullptr;
        bool own = false; // the sound's own value, not a parent's
    };

    Cell CellAt(const QModelIndex& index) const;
    QVariant ValueData(const Cell& cell, int role) const;
    bool DiffersFromFirstParent(const Cell& cell) const;

    std::vector<Row> rows_;
    QString outOfRangeMark_ = QStringLiteral("!");
    ParameterSet locks_;
    LockChange lockChanged_;
    std::optional<SoundCopy> sound_;
    std::vector<SoundCopy> parents_;
};

// The mark for a value the synth does not accept: "!", or the first of a
// few plain marks that `font` has where it lacks that one.
QString OutOfRangeMark(const QFont& font);

} // namespace an1x::ui
