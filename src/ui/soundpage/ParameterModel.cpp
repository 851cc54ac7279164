/*
 * Presents a sound's parameters as a flat table: heading rows, a name column and, for both scenes,
 * the sound's own value beside those of its parents. The constructor builds rows_ once; SetSound,
 * SetLocks and SetOutOfRangeMark change what the cells show and tell the views. A request goes to
 * data, which settles headings, names and lock boxes, then has CellAt find the sound and parameter
 * and ValueData answer by role. Ticking a box goes out through lockChanged_, and locks_ itself
 * changes in SetLocks.
 */
#include "ui/soundpage/ParameterModel.h"

#include "sound/GroupNames.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"
#include "sound/ShownValue.h"
#include "ui/shared/NativeText.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <array>

namespace an1x::ui {
namespace {

using sound::Group;
using sound::Parameter;

// The groups in the order the page shows them; the name heads the voice.
constexpr std::array kGroupOrder = {
    Group::Voice,    Group::Oscillators, Group::Mixer,   Group::Filter,
    Group::FilterEg, Group::Amp,         Group::AmpEg,   Group::Pitch,
    Group::PitchEg,  Group::Lfo,         Group::Effects, Group::Eq,
    Group::ArpSeq,   Group::Matrix,      Group::FreeEg,  Group::StepSequencer};

// kGroupOrder has no entry for the name's group, so without this its parameter would get no row.
Group ShownGroup(const Parameter& parameter) {
    return parameter.group == Group::Name ? Group::Voice : parameter.group;
}

// Marks that do not rest on colour alone: a value the synth does not accept
// ends in a mark (OutOfRangeMark), one that differs from the first parent is
// bold.
const QColor kDiffersBackground(255, 236, 179);
const QColor kOutOfRangeText(176, 0, 32);
const QColor kGroupBackground(226, 226, 226);

sound::SoundView ViewOf(const SoundCopy& sound) {
    return {sound.sound, sound.supplement};
}

// The free EG's 192 points are a picture on the page; the table sums them up.
QString PointsText(const sound::SoundView& view, const Parameter& parameter) {
    // There must be at least one point, as the lowest and highest are read without a check.
    const auto points = view.Bytes(parameter);
    const auto [low, high] = std::minmax_element(points.begin(), points.end());
    return QStringLiteral("%1 points, %2 to %3")
        .arg(points.size())
        .arg(QString::fromStdString(sound::ShownValue(parameter, *low)))
        .arg(QString::fromStdString(sound::ShownValue(parameter, *high)));
}

QString CellText(const sound::SoundView& view, const Parameter& parameter, const QString& mark) {
    if (parameter.kind == sound::Kind::Points)
        return PointsText(view, parameter);
    const QString text = FromBankText(sound::ShownText(view, parameter));
    // Points have returned above, so a track never carries the mark.
    return view.InRange(parameter) ? text : text + QLatin1Char(' ') + mark;
}

// Every text a value can show under one meaning: each value the meaning
// accepts as the synth's display shows it, any other as its number marked,
// after the name the meaning gives the parameter.
void AddPossibleTexts(QStringList& texts, const sound::Meaning& meaning, int largest,
                      const QString& mark) {
    if (!meaning.used) {
        texts.append(QStringLiteral("unused"));
        return;
    }
    const QString name =
        meaning.name.empty()
            ? QString()
            : QString::fromLatin1(meaning.name.data(), static_cast<int>(meaning.name.size())) +
                  QStringLiteral(": ");
    // The largest number the storage allows stands in for any value out of range.
    texts.append(name + QString::number(largest) + QLatin1Char(' ') + mark);
    for (int value = meaning.min; value <= meaning.max; ++value)
        texts.append(name + QString::fromStdString(sound::ShownValue(meaning, value)));
}

// Every text a parameter's value can show, under each of its meanings; a
// name of the widest letters; a track as its lowest and highest points.
QStringList PossibleTexts(const Parameter& parameter, const QString& mark) {
    QStringList texts;
    if (parameter.kind == sound::Kind::Name) {
        // One text for each letter, repeated over the name's whole length, so the widest letter of
        // any font is among them.
        for (int letter = parameter.min; letter <= parameter.max; ++letter)
            texts.append(QString(parameter.size, QChar(letter)));
        return texts;
    }
    if (parameter.kind == sound::Kind::Points) {
        // The same value stands at both ends, so the widest pair is covered without trying every
        // combination.
        for (int value = parameter.min; value <= parameter.max; ++value)
            texts.append(QStringLiteral("%1 points, %2 to %2")
                             .arg(parameter.size)
                             .arg(QString::fromStdString(sound::ShownValue(parameter, value))));
        return texts;
    }
    // 16383 for a pair, 255 for a single byte.
    const int largest = parameter.IsPair() ? 0x3fff : 0xff;
    // A parameter without meanings is treated as having one, without a name and with the
    // parameter's own range and display.
    if (parameter.meanings.empty())
        AddPossibleTexts(texts, {{}, parameter.min, parameter.max, parameter.display}, largest,
                         mark);
    for (const sound::Meaning& meaning : parameter.meanings)
        AddPossibleTexts(texts, meaning, largest, mark);
    return texts;
}

// The range the sound's own types give: "The synth accepts 0 to 2 here for
// phaser; this value lies outside."
QString RangeText(const sound::SoundView& view, const Parameter& parameter) {
    // The accepted range can depend on other values of the same sound, so it is asked of the view
    // and not read from the parameter.
    const sound::Meaning meaning = sound::MeaningIn(view, parameter);
    const std::string_view source = sound::MeaningSource(view, parameter);
    const QString under = source.empty() ? QString()
                                         : QStringLiteral(" for %1").arg(QString::fromLatin1(
                                               source.data(), static_cast<int>(source.size())));
    return QStringLiteral("The synth accepts %1 to %2 here%3; this value lies outside.")
        .arg(meaning.min)
        .arg(meaning.max)
        .arg(under);
}

} // namespace

// Goes through the whole table once for each group, so rows follow kGroupOrder first and the
// table's order within a group. A heading is a row without parameters. The rows point into the
// parameter table and do not change afterwards.
ParameterModel::ParameterModel(QObject* parent) : QAbstractTableModel(parent) {
    for (const Group group : kGroupOrder) {
        rows_.push_back({group});
        for (const Parameter& parameter : sound::kParameters) {
            // A parameter of scene 2 gets no row of its own; it joins its partner's.
            if (ShownGroup(parameter) != group || parameter.scene == sound::Scene::Second)
                continue;
            // The same parameter of scene 2 lies one scene's size further on. Common parameters
            // have no partner, and their cells under scene 2 stay empty.
            const Parameter* second = parameter.scene == sound::Scene::First
                                          ? sound::ParameterAt(parameter.offset + sound::kSceneSize)
                                          : nullptr;
            rows_.push_back({group, &parameter, second});
        }
    }
}

void ParameterModel::SetSound(const std::optional<SoundCopy>& sound,
                              std::vector<SoundCopy> parents) {
    // Parents are shown beside a sound, never alone.
    if (!sound)
        parents.clear();
    // Compared before the move below empties the argument.
    const bool sameParents = parents == parents_;
    sound_ = sound;
    if (!sameParents)
        parents_ = std::move(parents);
    // The children of one pair share their parents: only the sound's own
    // columns change, and the view redraws only those.
    const int last = rowCount() - 1;
    // One signal for each column, because the parents' columns lie between the two own ones and a
    // single range would redraw them too.
    for (int column = kScene1; column < kColumnCount; ++column)
        if (!sameParents || column == kScene1 || column == kScene2)
            emit dataChanged(index(0, column), index(last, column));
    // The titles depend on the number of parents: one is headed "Parent", two "Parent 1" and
    // "Parent 2".
    if (!sameParents)
        emit headerDataChanged(Qt::Horizontal, kScene1, kColumnCount - 1);
}

// Takes the first mark the font has a glyph for, so that it does not show as an empty box; the
// last resort is a word in brackets.
QString OutOfRangeMark(const QFont& font) {
    const QFontMetrics metrics(font);
    for (const QChar mark : {QLatin1Char('!'), QLatin1Char('*'), QLatin1Char('#')})
        if (metrics.inFont(mark))
            return mark;
    return QStringLiteral("(out)");
}

void ParameterModel::SetOutOfRangeMark(const QString& mark) {
    // Part of the texts of PossibleTexts too, so widths measured from them are out of date after a
    // change.
    outOfRangeMark_ = mark;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

// A missing scene 1 parameter is what makes a row a heading. A row outside the table gives false.
bool ParameterModel::IsGroupRow(int row) const {
    return row >= 0 && row < rowCount() && rows_[static_cast<std::size_t>(row)].scene1 == nullptr;
}

// Compares addresses, not contents: the parameter must be the table's own entry, as a copy would
// give -1. Both scenes' parameters lead to the row they share.
int ParameterModel::RowOf(const Parameter& parameter) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) {
        return row.scene1 == &parameter || row.scene2 == &parameter;
    });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Does not look at the current sound, so the result holds for any sound shown later. The parents'
// columns give the same value texts as the own column of their scene.
QStringList ParameterModel::PossibleTexts(int column) const {
    QStringList texts{headerData(column, Qt::Horizontal).toString()};
    for (const Row& row : rows_) {
        const Parameter* parameter = column >= kScene2 ? row.scene2 : row.scene1;
        // Headings add an empty text, so their titles do not count here.
        if (column == kName)
            texts.append(parameter != nullptr ? QString::fromLatin1(parameter->name) : QString());
        else if (parameter != nullptr)
            texts.append(ui::PossibleTexts(*parameter, outOfRangeMark_));
    }
    return texts;
}

int ParameterModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ParameterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Each scene has three columns: own, parent 1, parent 2. The column two past kScene2 gives `which`
// 2 and so parents_[1] with the scene 2 parameter; with one parent the sound is null instead. The
// pointers lead into sound_ and parents_ and hold until the next SetSound.
ParameterModel::Cell ParameterModel::CellAt(const QModelIndex& index) const {
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (column == kName || !sound_)
        return {};
    const bool secondScene = column >= kScene2;
    const int which = column - (secondScene ? kScene2 : kScene1); // 0 own, 1 and 2 parents
    const SoundCopy* sound = which == 0 ? &*sound_
                             : which <= ParentCount()
                                 ? &parents_[static_cast<std::size_t>(which - 1)]
                                 : nullptr;
    return {sound, secondScene ? row.scene2 : row.scene1, which == 0};
}

QVariant ParameterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (row.scene1 == nullptr) {
        if (role == Qt::DisplayRole && index.column() == kName)
            return QString::fromLatin1(sound::GroupTitle(row.group));
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role == Qt::BackgroundRole)
            return kGroupBackground;
        return {};
    }
    if (index.column() == kName)
        return role == Qt::DisplayRole ? QString::fromLatin1(row.scene1->name) : QVariant();
    // Answered before CellAt, which finds nothing without a sound: the lock boxes show even then.
    if (role == Qt::CheckStateRole) {
        const Parameter* locked = LockedBy(index);
        return locked == nullptr
                   ? QVariant()
                   : QVariant(locks_[sound::ParameterIndex(*locked)] ? Qt::Checked : Qt::Unchecked);
    }
    const Cell cell = CellAt(index);
    // A missing parent, a common parameter under scene 2 or no sound at all leaves the cell blank.
    if (cell.sound == nullptr || cell.parameter == nullptr)
        return {};
    return ValueData(cell, role);
}

// Both pointers in the cell must be set; data checks them. The red text and the coloured
// background are independent, so a value can show both.
QVariant ParameterModel::ValueData(const Cell& cell, int role) const {
    const sound::SoundView view = ViewOf(*cell.sound);
    const Parameter& parameter = *cell.parameter;
    switch (role) {
    case Qt::DisplayRole:
        return CellText(view, parameter, outOfRangeMark_);
    case Qt::ForegroundRole:
        return view.InRange(parameter) ? QVariant() : QVariant(kOutOfRangeText);
    case Qt::BackgroundRole:
        return DiffersFromFirstParent(cell) ? QVariant(kDiffersBackground) : QVariant();
    case Qt::FontRole:
        if (DiffersFromFirstParent(cell)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole: {
        QStringList tips;
        if (!view.InRange(parameter))
            tips.append(RangeText(view, parameter));
        if (DiffersFromFirstParent(cell))
            tips.append(QStringLiteral("Differs from the first parent's value."));
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
    }
    default:
        return {};
    }
}

// The parameter whose lock this cell's box shows, whether or not it is locked now. Null for
// headings, names, the parents' columns and common parameters under scene 2, and those cells get
// no box.
const Parameter* ParameterModel::LockedBy(const QModelIndex& index) const {
    if (!index.isValid())
        return nullptr;
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == kScene1)
        return row.scene1;
    return index.column() == kScene2 ? row.scene2 : nullptr;
}

// Does not call lockChanged_, so the listener can answer a tick with a call to this without
// starting a loop.
void ParameterModel::SetLocks(const ParameterSet& locks) {
    if (locks == locks_)
        return;
    locks_ = locks;
    if (rowCount() > 0)
        emit dataChanged(index(0, kScene1), index(rowCount() - 1, kScene2), {Qt::CheckStateRole});
}

bool ParameterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const Parameter* parameter = LockedBy(index);
    if (role != Qt::CheckStateRole || parameter == nullptr || !lockChanged_)
        return false;
    // Hands the wish on and leaves locks_ alone: the box shows the new state once SetLocks brings
    // it. Any state but fully checked counts as unlocked.
    lockChanged_(*parameter, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags ParameterModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Qt's standard delegate toggles a box when this flag is set and data also gives a check
    // state.
    return LockedBy(index) != nullptr ? flags | Qt::ItemIsUserCheckable : flags;
}

// Compares the stored bytes, not the shown texts, so one changed point is enough for a whole track
// to differ. The second parent plays no part, and a parent's own cells never count as different.
bool ParameterModel::DiffersFromFirstParent(const Cell& cell) const {
    if (!cell.own || parents_.empty())
        return false;
    const auto own = ViewOf(*cell.sound).Bytes(*cell.parameter);
    const auto parent = ViewOf(parents_.front()).Bytes(*cell.parameter);
    return !std::equal(own.begin(), own.end(), parent.begin(), parent.end());
}

QVariant ParameterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kName:
        return QStringLiteral("Parameter");
    case kScene1:
        return QStringLiteral("Common / scene 1");
    case kScene2:
        return QStringLiteral("Scene 2");
    case kScene1Parent1:
    case kScene2Parent1:
        return ParentCount() == 1 ? QStringLiteral("Parent") : QStringLiteral("Parent 1");
    case kScene1Parent2:
    case kScene2Parent2:
        return QStringLiteral("Parent 2");
    default:
        return {};
    }
}

} // namespace an1x::ui
