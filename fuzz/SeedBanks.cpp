#include "SeedBanks.h"

#include "bank/BankCodec.h"
#include "bank/BankFormat.h"

#include <memory>
#include <random>

namespace an1x::fuzz {
namespace {

using namespace bankfile;

std::vector<std::uint8_t> RandomBank(std::size_t soundCount, bool withExtensions, unsigned seed) {
    auto contents = std::make_unique<BankContents>();
    std::mt19937 pick(seed);
    auto* bytes = reinterpret_cast<std::uint8_t*>(contents.get());
    for (std::size_t i = 0; i < sizeof(BankContents); ++i)
        bytes[i] = static_cast<std::uint8_t>(pick());
    contents->soundCount = static_cast<std::uint8_t>(soundCount);
    contents->extensionFlag = withExtensions ? kExtensionsPresent : 0x00;
    std::vector<std::uint8_t> image;
    WriteBank(*contents, image);
    return image;
}

// Where each section of a complete bank ends.
struct SectionEnd {
    const char* name;
    std::size_t end;
};

constexpr std::size_t kSoundsEnd = kFirstSoundOffset + kSlotCount * kSoundSize;
constexpr std::size_t kSupplementsEnd = kSoundsEnd + kSlotCount * kSupplementSize;
constexpr std::size_t kExtensionAEnd = kSupplementsEnd + kSlotCount * kExtensionASize;
constexpr std::size_t kExtensionBEnd = kExtensionAEnd + kSlotCount * kExtensionBSize;

constexpr SectionEnd kSections[] = {
    {"tag", kTagSize},
    {"info", kSoundCountOffset},
    {"header", kHeaderSize},
    {"slot-table", kSlotTrailerOffset},
    {"slot-trailer", kFirstSoundOffset},
    {"sounds", kSoundsEnd},
    {"supplements", kSupplementsEnd},
    {"extension-a", kExtensionAEnd},
    {"extension-b", kExtensionBEnd},
    {"extension-c", kFullFileSize},
};

} // namespace

std::vector<SeedBank> MakeSeedBanks() {
    std::vector<SeedBank> seeds;
    unsigned seed = 1;
    for (const std::size_t count : {0, 64, 128})
        for (const bool extensions : {false, true})
            seeds.push_back({"complete-" + std::to_string(count) + (extensions ? "-ext" : "-plain"),
                             RandomBank(count, extensions, seed++)});

    const std::vector<std::uint8_t> full = RandomBank(kSlotCount, true, seed++);
    std::vector<std::uint8_t> padded = full;
    padded.insert(padded.end(), 100, 0x5A);
    seeds.push_back({"extra-bytes", padded});

    // Long enough for all it announces, so that only the count refuses it.
    std::vector<std::uint8_t> tooMany = full;
    tooMany[kSoundCountOffset] = kSlotCount + 1;
    tooMany.resize(AnnouncedFileSize(kSlotCount + 1, true), 0xA5);
    seeds.push_back({"too-many-sounds", tooMany});

    std::size_t begin = 0;
    for (const SectionEnd& section : kSections) {
        const std::size_t middle = begin + (section.end - begin) / 2;
        seeds.push_back({"cut-in-" + std::string(section.name),
                         std::vector<std::uint8_t>(full.begin(), full.begin() + middle)});
        begin = section.end;
    }
    return seeds;
}

} // namespace an1x::fuzz
