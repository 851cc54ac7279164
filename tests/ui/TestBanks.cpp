/*
 * Builds bank and SysEx files in a test's temporary folder, reads banks back, and takes apart the
 * list texts and names that the tests compare. Writing goes through a CAN1xEditDoc filled in
 * memory and saved; WriteSysexBank and SoundNamesIn both start from ReadBank, so they need a file
 * that loads. Failures come back as an empty path, a null pointer or an empty list, and the reason
 * text is dropped, so callers must check the result.
 */
#include "TestBanks.h"

#include "bank/AtomicFile.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"
#include "sysex/VoiceDump.h"
#include "ui/shared/NativeText.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <memory>

namespace an1x::ui::test {
namespace {

// Folds every value the synth would not accept into its range, so that the
// banks look like the synth's own and load without a notice; the slot's
// byte still tells one sound from another. The name stays as given.
void FoldIntoRanges(SoundRecord& sound, SupplementRecord& supplement) {
    sound::MutableSoundView view(sound, supplement);
    // Values already in range stay as they are. Others wrap: with a range of 0 to 15, a value of
    // 100 becomes 0 + 100 % 16 = 4.
    for (const sound::Parameter& parameter : sound::kParameters)
        if (parameter.kind != sound::Kind::Name && !view.View().InRange(parameter))
            view.SetValue(parameter, parameter.min + view.View().Value(parameter) %
                                                         (parameter.max - parameter.min + 1));
}

} // namespace

SoundNamer LetterNames(char letter) {
    return [letter](int slot) {
        // Slots up to 127 print as three digits, so a name has 1 + 3 + 6 = 10 characters.
        char number[8];
        std::snprintf(number, sizeof number, "%03d", slot);
        return std::string(1, letter) + number + std::string(6, letter);
    };
}

QString WriteBank(const QTemporaryDir& folder, const QString& fileName, const SoundNamer& names,
                  const BankMaking& making) {
    const auto bank = std::make_unique<CAN1xEditDoc>();
    // A new document announces no sounds; a bank file holds all 128.
    bank->Contents().soundCount = static_cast<Byte>(bankfile::kSlotCount);
    bank->Contents().extensionFlag = bankfile::kExtensionsPresent;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        // A skipped slot keeps the new document's record but still counts among the 128 announced
        // above.
        if (std::ranges::find(making.emptySlots, slot) != making.emptySlots.end())
            continue;
        const std::string name = names(slot);
        SoundRecord& sound = bank->Sound(slot);
        // The fill must come before the name, which overwrites the first bytes. A longer name is
        // cut at kNameSize; a shorter one leaves the slot's number in the remaining name bytes.
        std::fill(sound.begin(), sound.end(), static_cast<Byte>(slot));
        std::memcpy(sound.data(), name.data(), std::min(name.size(), bankfile::kNameSize));
        if (!making.outOfRange)
            FoldIntoRanges(sound, bank->Supplement(slot));
    }
    const QString path = QDir(folder.path()).filePath(fileName);
    std::string reason;
    return bank->Save(ToFileSystemPath(path), reason) == 1 ? path : QString();
}

QString WriteSysexBank(const QTemporaryDir& folder, const QString& fileName,
                       const QString& bankPath) {
    const std::unique_ptr<CAN1xEditDoc> bank = ReadBank(bankPath);
    const QString path = QDir(folder.path()).filePath(fileName);
    std::string reason;
    // A bank that did not load gives no dump, so the test below returns before anything is
    // dereferenced or written.
    const std::optional<sysex::Dump> dump = bank ? sysex::BankDump(*bank, 1, reason) : std::nullopt;
    if (!dump ||
        !WriteFileAtomically(ToFileSystemPath(path), sysex::Concatenate(dump->messages), reason))
        return {};
    return path;
}

std::unique_ptr<CAN1xEditDoc> ReadBank(const QString& path) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    std::string reason;
    return bank->Load(ToFileSystemPath(path), reason) == 1 ? std::move(bank) : nullptr;
}

QStringList SoundNamesIn(const QString& path) {
    const std::unique_ptr<CAN1xEditDoc> bank = ReadBank(path);
    QStringList names;
    // A null bank ends the loop before its first pass, which leaves the list empty.
    for (int slot = 0; bank && slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        char buffer[bankfile::kNameBufferSize];
        names.append(FromBankText(bank->GetSoundName(slot, buffer)));
    }
    return names;
}

QString EntryName(const QString& entry) {
    // "%-3d  ": the number fills at least three characters, then two spaces.
    const qsizetype numberEnd = std::max<qsizetype>(entry.indexOf(QLatin1Char(' ')), 3);
    // In "12   r011rrrrrr" the first space is at 2, raised to 3, so the name starts at 5; "128  "
    // also gives 5.
    return entry.mid(numberEnd + 2);
}

int EntryNumber(const QString& entry) {
    // Text before the first space that is not a number gives 0.
    return entry.section(QLatin1Char(' '), 0, 0).toInt();
}

QStringList EntryTexts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

bool IsBlendOf(const QString& child, const QString& parent1, const QString& parent2) {
    // Equal lengths keep the indexing of both parents below in bounds.
    if (child.size() != parent1.size() || child.size() != parent2.size())
        return false;
    for (qsizetype k = 0; k < child.size(); ++k) {
        const QChar a = parent1[k];
        const QChar b = parent2[k];
        // Either parent may hold the higher character, and the bounds are included: between 'r'
        // and 'b', 'j' and 'b' pass but 's' fails.
        if (child[k] < std::min(a, b) || child[k] > std::max(a, b))
            return false;
    }
    return true;
}

} // namespace an1x::ui::test
