// Writes the two demo banks of made-up sounds that examples/ ships, so that a
// newcomer can try the program at once. The bytes come from our own fixed
// generator, so running this again gives the same files.
//
// Every byte that a synth dump copies unchanged (all but the four blocks) is
// kept below 0x80, so the demo sounds can also be sent as they are.

#include "bank/CAN1xEditDoc.h"
#include "breeding/RandomSource.h"
#include "breeding/SoundLayout.h"

#include <array>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace an1x;

struct BankTheme {
    const char* fileName;
    const char* tag;
    std::uint64_t seed;
    std::array<const char*, 8> adjectives;
    std::array<const char*, 16> nouns;
};

const BankTheme kThemes[] = {
    {"demo-keys-and-pads.an1",
     "SPLICDEMO1",
     11,
     {"Warm", "Icy", "Soft", "Dusty", "Amber", "Pale", "Deep", "Slow"},
     {"Pad", "Keys", "Choir", "Bell", "Strng", "Organ", "Glass", "Haze", "Tine", "Harp", "Air",
      "Mist", "Reed", "Veil", "Drift", "Hymn"}},
    {"demo-bass-and-leads.an1",
     "SPLICDEMO2",
     23,
     {"Fat", "Acid", "Hard", "Dirty", "Sharp", "Wide", "Sub", "Hot"},
     {"Bass", "Lead", "Saw", "Sync", "Pluck", "Zap", "Growl", "Buzz", "Reso", "Wire", "Snap",
      "Squar", "Hook", "Riff", "Bite", "Grit"}},
};

Byte Below(RandomSource& random, unsigned limit) {
    return static_cast<Byte>(random.R31() % limit);
}

void WriteName(SoundRecord& sound, const BankTheme& theme, int slot) {
    const std::string name =
        std::string(theme.adjectives[slot % 8]) + " " + theme.nouns[(slot / 8) % 16];
    std::memset(sound.data(), ' ', bankfile::kNameSize);
    std::memcpy(sound.data(), name.data(), std::min(name.size(), bankfile::kNameSize));
}

void FillSound(CAN1xEditDoc& bank, const BankTheme& theme, int slot, RandomSource& random) {
    SoundRecord& sound = bank.Sound(slot);
    for (std::size_t k = bankfile::kNameSize; k < sound::kBlocksBegin; ++k)
        sound[k] = Below(random, 0x80);
    sound[sound::kModeByte] = Below(random, 4);
    for (std::size_t k = sound::kBlocksBegin; k < sound::kBlocksEnd; ++k)
        sound[k] = Below(random, 0x100);
    for (std::size_t k = sound::kHalfABegin; k < bankfile::kSoundSize; ++k)
        sound[k] = Below(random, 0x80);
    for (const std::size_t half : {sound::kHalfABegin, sound::kHalfBBegin})
        for (const std::size_t pitch : sound::kPitchOffsets)
            sound[half + pitch] = static_cast<Byte>(16 + Below(random, 49));
    for (Byte& byte : bank.Supplement(slot))
        byte = Below(random, 0x80);
    for (Byte& byte : bank.ExtensionA(slot))
        byte = Below(random, 0x80);
    WriteName(sound, theme, slot);
}

bool WriteBank(const BankTheme& theme, const std::string& folder) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    RandomSource random(theme.seed);
    BankContents& contents = bank->Contents();
    std::memcpy(contents.tag.data(), theme.tag, bankfile::kTagSize);
    contents.soundCount = static_cast<Byte>(bankfile::kSlotCount);
    contents.extensionFlag = bankfile::kExtensionsPresent;
    for (auto& record : contents.slotTable)
        for (Byte& byte : record)
            byte = Below(random, 0x80);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        FillSound(*bank, theme, slot, random);
    const std::string path = folder + "/" + theme.fileName;
    if (!bank->Save(path)) {
        std::cerr << path << ": " << bank->LastError() << '\n';
        return false;
    }
    std::cout << "wrote " << path << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = true;
    for (const BankTheme& theme : kThemes)
        ok = WriteBank(theme, folder) && ok;
    return ok ? 0 : 1;
}
