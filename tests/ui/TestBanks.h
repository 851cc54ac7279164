#pragma once

#include "bank/CAN1xEditDoc.h"

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace an1x::ui::test {

// Names a bank's sounds: the 10 name bytes of slot `slot`.
using SoundNamer = std::function<std::string(int slot)>;

// "<letter><slot, 3 digits><letter x6>", e.g. "r007rrrrrr": two banks with
// different letters give names that differ at every position.
SoundNamer LetterNames(char letter);

// How WriteBank fills a bank: by default every slot holds a sound whose
// values the synth accepts, the slot's number wherever that is legal.
struct BankMaking {
    // Slots left all zero, as the positions a SysEx file does not fill.
    std::vector<int> emptySlots;
    // Every byte the slot's number, legal or not, so that the bank does not
    // look like the synth's.
    bool outOfRange = false;
};

// Writes a bank file named `fileName` in `folder` and returns its path, or an
// empty one when it cannot be written.
QString WriteBank(const QTemporaryDir& folder, const QString& fileName, const SoundNamer& names,
                  const BankMaking& making = {});

// Writes the bank file at `bankPath` again as a SysEx file of 128 user-voice
// messages named `fileName` in `folder`, and returns its path (empty as
// WriteBank's).
QString WriteSysexBank(const QTemporaryDir& folder, const QString& fileName,
                       const QString& bankPath);

// The bank file at `path`, or null when it does not load.
std::unique_ptr<CAN1xEditDoc> ReadBank(const QString& path);

// The sound names of a bank file, by slot; empty when it does not load.
QStringList SoundNamesIn(const QString& path);

// The name part of a list entry ("12   r011rrrrrr" gives "r011rrrrrr") and
// its number as shown (12).
QString EntryName(const QString& entry);
int EntryNumber(const QString& entry);

QStringList EntryTexts(const QListWidget& list);

// Whether every character of `child` lies between the characters of the
// two parents at the same position.
bool IsBlendOf(const QString& child, const QString& parent1, const QString& parent2);

} // namespace an1x::ui::test
