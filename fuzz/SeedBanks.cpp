/*
 * Makes bank images from pseudo-random contents, some whole and some damaged. RandomBank fills the
 * contents and lets WriteBank lay them out; MakeSeedBanks then pads, alters or cuts copies of one
 * 64-sound image. The generator starts from fixed numbers, so repeated calls give the same seeds.
 */
#include "SeedBanks.h"

#include "InputLimit.h"
#include "bank/BankCodec.h"
#include "bank/BankFormat.h"

#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace an1x::fuzz {
namespace {

using namespace bankfile;

std::vector<std::uint8_t> RandomBank(std::size_t soundCount, bool withExtensions, unsigned seed) {
    auto contents = std::make_unique<BankContents>();
    std::mt19937 pick(seed);
    auto* bytes = reinterpret_cast<std::uint8_t*>(contents.get());
    // Writes straight over the object, so BankContents must stay plain data: a member that owns
    // memory would be corrupted.
    for (std::size_t i = 0; i < sizeof(BankContents); ++i)
        bytes[i] = static_cast<std::uint8_t>(pick());
    // Set after the fill, which would otherwise leave a random count and flag.
    contents->soundCount = static_cast<std::uint8_t>(soundCount);
    contents->extensionFlag = withExtensions ? kExtensionsPresent : 0x00;
    std::vector<std::uint8_t> image;
    // At most 128 sounds: nothing to refuse, so a refusal is a fault here.
    if (std::string reason; !WriteBank(*contents, image, reason))
        throw std::logic_error("a seed bank was refused: " + reason);
    return image;
}

// The bank that the longer seeds are made of.
constexpr std::size_t kFullSeedSounds = 64;
// The 100 is the padding of the "extra-bytes" seed, the longest one; change both together.
static_assert(AnnouncedFileSize(kFullSeedSounds, true) + 100 <= kBankInputLimit);

// Where each section of that bank ends.
struct SectionEnd {
    const char* name;
    std::size_t end;
};

// Each end builds on the one before, with one block per sound, so the order must match the file's.
constexpr std::size_t kSoundsEnd = kFirstSoundOffset + kFullSeedSounds * kSoundSize;
constexpr std::size_t kSupplementsEnd = kSoundsEnd + kFullSeedSounds * kSupplementSize;
constexpr std::size_t kExtensionAEnd = kSupplementsEnd + kFullSeedSounds * kExtensionASize;
constexpr std::size_t kExtensionBEnd = kExtensionAEnd + kFullSeedSounds * kExtensionBSize;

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
    {"extension-c", AnnouncedFileSize(kFullSeedSounds, true)},
};

} // namespace

std::vector<Seed> MakeSeedBanks() {
    std::vector<Seed> seeds;
    unsigned seed = 1;
    for (const std::size_t count : {0, 1, 64})
        for (const bool extensions : {false, true})
            seeds.push_back({"complete-" + std::to_string(count) + (extensions ? "-ext" : "-plain"),
                             RandomBank(count, extensions, seed++)});

    // The loop above used seeds 1 to 6, so this bank gets 7 and differs from "complete-64-ext".
    const std::vector<std::uint8_t> full = RandomBank(kFullSeedSounds, true, seed++);
    std::vector<std::uint8_t> padded = full;
    padded.insert(padded.end(), 100, 0x5A);
    seeds.push_back({"extra-bytes", padded});

    std::vector<std::uint8_t> tooMany = full;
    // Only the count changes; the image keeps the length of 64 sounds.
    tooMany[kSoundCountOffset] = kSlotCount + 1;
    seeds.push_back({"too-many-sounds", tooMany});

    std::size_t begin = 0;
    for (const SectionEnd& section : kSections) {
        // Halfway into the section: one from 20 to 30 is cut at 25. A section of a single byte
        // would be cut at its start.
        const std::size_t middle = begin + (section.end - begin) / 2;
        seeds.push_back({"cut-in-" + std::string(section.name),
                         std::vector<std::uint8_t>(full.begin(), full.begin() + middle)});
        begin = section.end;
    }
    return seeds;
}

} // namespace an1x::fuzz
