/*
 * Reads, writes and sets aside the file of kept sounds. Reading goes through the header, the
 * embedded bank, the records and the end of the file in turn, and stops with a reason at the first
 * thing that does not fit; in the inner readers an empty string means success. Writing builds the
 * same sequence in memory and hands it over in one piece, so any change to the layout has to be
 * made on both sides.
 */
#include "breeding/keepers/KeepersFile.h"

#include "bank/AtomicFile.h"
#include "bank/BankCodec.h"
#include "bank/FileOpen.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <system_error>

namespace an1x {
namespace {

namespace fs = std::filesystem;
using namespace bankfile;

constexpr std::array<Byte, 8> kMagic{'A', 'N', '1', 'x', 'K', 'E', 'E', 'P'};
// ReadOpened refuses any other value, so raising this makes files written before unreadable here.
constexpr Byte kVersion = 1;
constexpr std::size_t kKeepersHeaderSize = kMagic.size() + 2;
constexpr int kAsideAttempts = 100;

// Records go out as bare bytes with no length in front; the reader relies on their fixed sizes and
// order.
template <typename Record> void Append(std::vector<Byte>& bytes, const Record& record) {
    bytes.insert(bytes.end(), record.begin(), record.end());
}

template <typename Record> bool ReadRecord(std::FILE* file, Record& record) {
    return std::fread(record.data(), 1, record.size(), file) == record.size();
}

bool ReadKept(std::FILE* file, KeptSound& kept) {
    return ReadRecord(file, kept.sound) && ReadRecord(file, kept.supplement) &&
           ReadRecord(file, kept.extensionA) && ReadRecord(file, kept.extensionB) &&
           ReadRecord(file, kept.extensionC);
}

std::string ReadBody(std::FILE* file, std::size_t count, KeepersRead& result) {
    auto base = std::make_shared<CAN1xEditDoc>();
    if (std::string reason; !ReadBank(file, base->Contents(), reason))
        return "its bank " + reason;
    const BankContents& contents = base->Contents();
    // WriteKeepersFile sets both marks in the bank it stores, so a bank without them was not
    // written by it.
    if (contents.soundCount != kSlotCount || contents.extensionFlag != kExtensionsPresent)
        return "its bank is not complete";
    std::vector<KeptSound> kept(count);
    for (KeptSound& sound : kept)
        if (!ReadKept(file, sound))
            return "it ends inside the kept sounds";
    // Handed over only once every record was read, so a failure part way leaves the result's
    // keepers empty.
    result.keepers = Keepers::Restore(std::move(base), std::move(kept));
    return {};
}

// Why the keepers file `file` cannot be read, or nothing when it can.
std::string ReadOpened(std::FILE* file, KeepersRead& result) {
    std::array<Byte, kKeepersHeaderSize> header{};
    if (!ReadRecord(file, header) || !std::equal(kMagic.begin(), kMagic.end(), header.begin()) ||
        header[kMagic.size()] != kVersion)
        return "it is not a keepers file of this program";
    const std::size_t count = header[kMagic.size() + 1];
    // The count byte can say up to 255, and Restore would silently cut off what is past 128.
    if (count > Keepers::kCapacity)
        return "it holds more than 128 sounds";
    if (count > 0) {
        if (std::string fault = ReadBody(file, count, result); !fault.empty())
            return fault;
    }
    // With a count of 0 the file must end right after its 10 header bytes.
    if (std::fgetc(file) != EOF)
        return "it goes on after its last sound";
    return {};
}

} // namespace

std::optional<KeepersRead> ReadKeepersFile(const fs::path& path, std::string& reason,
                                           KeepersFault* fault) {
    KeepersRead result;
    std::error_code error;
    if (!fs::exists(path, error))
        return result;
    result.found = true;
    std::string openFailure;
    const UniqueFile file = OpenForReading(path, openFailure);
    std::string why = file ? ReadOpened(file.get(), result) : openFailure;
    if (!why.empty()) {
        if (fault != nullptr)
            *fault = file ? KeepersFault::Damaged : KeepersFault::CannotOpen;
        reason = std::move(why);
        return std::nullopt;
    }
    return result;
}

bool WriteKeepersFile(const fs::path& path, const Keepers& keepers, std::string& reason) {
    std::vector<Byte> bytes(kMagic.begin(), kMagic.end());
    bytes.push_back(kVersion);
    bytes.push_back(static_cast<Byte>(keepers.Size()));
    if (!keepers.Empty()) {
        // Works on a copy, since the base is shared and const; the marks set on it are what
        // ReadBody checks for.
        BankContents base = keepers.Base()->Contents();
        base.soundCount = static_cast<Byte>(kSlotCount);
        base.extensionFlag = kExtensionsPresent;
        if (!WriteBank(base, bytes, reason))
            return false;
        for (std::size_t i = 0; i < keepers.Size(); ++i) {
            const KeptSound& kept = keepers.At(i);
            Append(bytes, kept.sound);
            Append(bytes, kept.supplement);
            Append(bytes, kept.extensionA);
            Append(bytes, kept.extensionB);
            Append(bytes, kept.extensionC);
        }
    }
    std::error_code error;
    // A bare file name has no folder to create. The error is not looked at, as the outcome rests
    // on the write below.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    return WriteFileAtomically(path, bytes, reason);
}

fs::path SetKeepersFileAside(const fs::path& path, std::string& reason, Aside how) {
    for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
        fs::path aside = path;
        // Appends to the file name itself: the first try ends in ".unreadable", the second in
        // ".unreadable-2", the last in ".unreadable-100".
        aside += attempt == 1 ? ".unreadable" : ".unreadable-" + std::to_string(attempt);
        std::error_code error;
        // A name that cannot be checked counts as taken, and the next one is tried.
        if (fs::exists(aside, error) || error)
            continue;
        if (how == Aside::Copy)
            fs::copy_file(path, aside, error);
        else
            fs::rename(path, aside, error);
        if (!error)
            return aside;
        reason = error.message();
        return {};
    }
    reason = "every name for it is taken";
    return {};
}

} // namespace an1x
