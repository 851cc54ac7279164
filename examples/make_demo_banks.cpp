// Writes the two demo banks of made-up sounds that examples/ ships, so that a
// newcomer can try the program at once. The sounds are built parameter by
// parameter from our own fixed generator, so running this again gives the
// same files, every value lies in the synth's ranges (an1x-breed check
// passes), and each sound is a plausible start of its kind: pads and strings
// swell and fade slowly, keys and bells strike and decay, basses sit low with
// a closed filter, leads are mono with some glide.

#include "bank/CAN1xEditDoc.h"
#include "breeding/options/SoundLayout.h"
#include "breeding/random/RandomSource.h"
#include "sound/ParameterLookup.h"
#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace an1x;
using sound::Parameter;
using sound::Scene;

// Envelope, filter and voicing of one kind of sound, as ranges to draw from.
struct Span {
    // Both ends are inclusive, and `low` must not exceed `high`, since Draw divides by the width
    // of the range. Equal ends give a fixed value.
    int low;
    int high;
};

// The constants below fill this by position, so a field added or moved here must be added or moved
// in each of them. The envelope spans serve the filter and the amplifier alike; MakeScenes draws
// from them separately for each.
struct Character {
    Span attack;
    Span decay;
    Span sustain;
    Span release;
    Span cutoff;
    Span resonance;
    Span filterEnvelope; // FEG depth around its centre 128
    int polyMode;        // 0 poly, 1 mono, 2 legato
    int coarse;          // VCO pitch around 64, in whole octaves
    Span portamento;
    int category; // Voice Category: Pd, Pf, Pc, Ba, Ld
};

// `noun` becomes the second word of the sound's name, after one of the theme's adjectives.
struct Kind {
    const char* noun;
    Character character;
};

constexpr Character kPad{{60, 100},  {60, 100}, {90, 127}, {70, 110}, {50, 90}, {13, 40},
                         {128, 150}, 0,         64,        {0, 0},    12};
constexpr Character kKeys{{0, 4},     {40, 80}, {20, 60}, {20, 45}, {60, 100}, {13, 35},
                          {140, 180}, 0,        64,       {0, 0},   1};
// The coarse pitch 76 is 64 + 12, one octave up.
constexpr Character kBell{{0, 2},     {70, 100}, {0, 20}, {50, 80}, {80, 120}, {13, 30},
                          {128, 140}, 0,         76,      {0, 0},   15};
// The coarse pitch 52 is 64 - 12, one octave down.
constexpr Character kBass{{0, 3},     {30, 60}, {0, 50}, {10, 25}, {15, 45}, {30, 80},
                          {150, 200}, 1,        52,      {0, 10},  5};
constexpr Character kLead{{0, 10},    {40, 80}, {70, 110}, {20, 40}, {60, 100}, {25, 70},
                          {130, 170}, 2,        64,        {10, 40}, 11};

// Eight adjectives times sixteen kinds give 128 different pairs, one for each slot of a bank.
// `tag` must supply at least kTagSize bytes, because WriteBank copies that many without looking at
// its length.
struct BankTheme {
    const char* fileName;
    const char* tag;
    std::uint64_t seed;
    std::array<const char*, 8> adjectives;
    std::array<Kind, 16> kinds;
};

// Position decides the slots: the kind at index i fills slots 8i to 8i + 7, so "Keys" at index 1
// of the first theme takes slots 8 to 15. A list with fewer kinds would still compile, but leave
// null nouns that FillSound cannot append to a name.
const BankTheme kThemes[] = {
    {"demo-keys-and-pads.an1",
     "SPLICDEMO1",
     11,
     {"Warm", "Icy", "Soft", "Dusty", "Amber", "Pale", "Deep", "Slow"},
     {{{"Pad", kPad},
       {"Keys", kKeys},
       {"Choir", kPad},
       {"Bell", kBell},
       {"Strng", kPad},
       {"Organ", kKeys},
       {"Glass", kBell},
       {"Haze", kPad},
       {"Tine", kKeys},
       {"Harp", kBell},
       {"Air", kPad},
       {"Mist", kPad},
       {"Reed", kKeys},
       {"Veil", kPad},
       {"Drift", kPad},
       {"Hymn", kPad}}}},
    {"demo-bass-and-leads.an1",
     "SPLICDEMO2",
     23,
     {"Fat", "Acid", "Hard", "Dirty", "Sharp", "Wide", "Sub", "Hot"},
     {{{"Bass", kBass},
       {"Lead", kLead},
       {"Saw", kLead},
       {"Sync", kLead},
       {"Pluck", kKeys},
       {"Zap", kLead},
       {"Growl", kBass},
       {"Buzz", kLead},
       {"Reso", kBass},
       {"Wire", kLead},
       {"Snap", kKeys},
       {"Squar", kLead},
       {"Hook", kLead},
       {"Riff", kBass},
       {"Bite", kBass},
       {"Grit", kBass}}}},
};

// Writes straight into the two records of one slot and draws from a generator it does not own, so
// records and generator must outlive it. Calls build on each other: Rest gives a known start, Set
// and the draws go over it, and SettleUnderTheirTypes comes last to correct what the chosen types
// rule out.
class SoundMaker {
public:
    SoundMaker(SoundRecord& sound, SupplementRecord& supplement, RandomSource& random)
        : out_(sound, supplement), random_(random) {}

    // The remainder runs from 0 to high - low, so {60, 100} takes a remainder by 41 and gives 60
    // to 100. Even {0, 0} uses up one random number, so replacing such a draw by a constant
    // changes every later draw in the bank.
    int Draw(Span span) {
        return span.low + static_cast<int>(random_.R31() %
                                           static_cast<std::uint32_t>(span.high - span.low + 1));
    }

    // Every parameter at its resting place: a centred value at its centre,
    // anything else at its lowest, the free EG flat.
    void Rest() {
        // Uses the table's own ranges, as the types are not chosen yet. Names are left alone here
        // because WriteName fills them in full.
        for (const Parameter& parameter : sound::kParameters) {
            if (parameter.kind == sound::Kind::Points) {
                for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                    out_.At(k) = 128;
            } else if (parameter.kind != sound::Kind::Name) {
                // A signed parameter rests at its display base only if that base is a value it can
                // hold; otherwise it falls back to the minimum like an unsigned one.
                const bool centred = parameter.display.as == sound::ShowAs::Signed &&
                                     parameter.display.base >= parameter.min &&
                                     parameter.display.base <= parameter.max;
                out_.SetValue(parameter, centred ? parameter.display.base : parameter.min);
            }
        }
    }

    // A parameter that its type gives a range of its own drawn within it,
    // kept inside `span` where the two meet; an unused one stays as it is.
    void DrawUnderItsType(std::string_view name, Span span) {
        // The range depends on the type that the sound holds at this moment, so the type must be
        // set before this is called.
        const Parameter& parameter = sound::KnownParameter(name);
        const sound::Meaning meaning = sound::MeaningIn(out_.View(), parameter);
        // Returning early uses no random number, so the chosen type also shifts the draws that
        // follow. The result still repeats, since the type comes from the same generator.
        if (!meaning.used)
            return;
        // With a span of 100 to 3000 and a legal range of 1 to 2000, the draw is from 100 to 2000.
        // If the two do not meet, `low` ends up above `high` and the whole legal range is used
        // instead.
        const int low = std::max<int>(span.low, meaning.min);
        const int high = std::min<int>(span.high, meaning.max);
        out_.SetValue(parameter,
                      low <= high ? Draw({low, high}) : Draw({meaning.min, meaning.max}));
    }

    // Every parameter that its type leaves outside its range at its resting
    // place under that type: the centre of a centred one, else its lowest.
    void SettleUnderTheirTypes() {
        // Rest and Set write values without asking the type, so some may lie outside the range
        // that the type drawn later allows. Values already in range are kept, which preserves the
        // earlier draws, and no random number is used.
        for (const Parameter& parameter : sound::kParameters) {
            const sound::Meaning meaning = sound::MeaningIn(out_.View(), parameter);
            if (!meaning.used || out_.View().InRange(parameter))
                continue;
            const bool centred = meaning.display.as == sound::ShowAs::Signed &&
                                 meaning.display.base >= meaning.min &&
                                 meaning.display.base <= meaning.max;
            out_.SetValue(parameter, centred ? meaning.display.base : meaning.min);
        }
    }

    // Name and scene must both match. A misspelt name, or a scene parameter set without its scene,
    // changes nothing and gives no error.
    void Set(std::string_view name, int value, Scene scene = Scene::Common) {
        for (const Parameter& parameter : sound::kParameters)
            if (parameter.name == name && parameter.scene == scene)
                out_.SetValue(parameter, value);
    }
    void SetBoth(std::string_view name, int value) {
        Set(name, value, Scene::First);
        Set(name, value, Scene::Second);
    }
    // Each scene gets its own draw, so the two usually differ. Separate statements fix which scene
    // draws first, which keeps the output repeatable.
    void DrawBoth(std::string_view name, Span span) {
        Set(name, Draw(span), Scene::First);
        Set(name, Draw(span), Scene::Second);
    }

private:
    sound::MutableSoundView out_;
    RandomSource& random_;
};

void MakeCommon(SoundMaker& make, const Character& character) {
    make.Set("Voice Category", character.category);
    make.Set("Scene Select", 1);
    // Only poly kinds draw a layer mode; mono and legato ones get 0 and use no random number.
    make.Set("Layer Mode", character.polyMode == 0 ? make.Draw({0, 2}) : 0);
    make.Set("Tempo", 120);
    make.Set("Split Point", 60);
    make.Set("Vari FX Type", make.Draw({0, 13}));
    // Must follow the effect type set just above, which decides the range and use of these
    // parameters.
    for (const auto& [name, span] :
         {std::pair{"Vari FX Param 1", Span{0, 127}}, std::pair{"Vari FX Param 2", Span{0, 100}},
          std::pair{"Vari FX Param 3", Span{0, 200}}, std::pair{"Vari FX Param 4", Span{0, 200}},
          std::pair{"Vari FX Param 5", Span{0, 127}}, std::pair{"Vari FX Param 6", Span{0, 100}}})
        make.DrawUnderItsType(name, span);
    make.Set("EQ Low Freq", 12);
    make.Set("EQ Mid Freq", 28);
    make.Set("EQ Mid Q", 10);
    make.Set("EQ High Freq", 40);
    make.Set("Delay Type", make.Draw({0, 4}));
    make.Set("Delay Return", make.Draw({0, 60}));
    // These two depend on the delay type in the same way, so they stay below it.
    make.DrawUnderItsType("Delay Param 1", {100, 3000});
    make.DrawUnderItsType("Delay Param 2", {100, 3000});
    make.Set("Delay Param 7", 60);
    make.Set("Reverb Type", make.Draw({0, 7}));
    make.Set("Reverb Return", make.Draw({20, 80}));
    make.Set("Reverb Param 1", make.Draw({10, 50}));
    make.Set("Reverb Param 7", 60);
    make.Set("Arp/Seq Scene", 3);
    make.Set("Arp Subdivide", 7);
    make.Set("Seq Swing", 50);
    make.Set("Arp/Seq Velocity", 100);
    make.Set("Seq Gate Time", 80);
    make.Set("Free EG Length", 10);
}

// SetBoth gives the two scenes the same value and DrawBoth a separate one each, so a sound's
// scenes are variations within one character.
void MakeScenes(SoundMaker& make, const Character& character) {
    make.SetBoth("Poly Mode", character.polyMode);
    make.SetBoth("Pitch Bend Range Up", 66);
    make.SetBoth("Pitch Bend Range Down", 62);
    make.SetBoth("PEG Switch", 3);
    make.DrawBoth("Portamento Time", character.portamento);
    make.DrawBoth("LFO1 Wave", {0, 20});
    make.DrawBoth("LFO1 Speed", {40, 160});
    make.DrawBoth("LFO2 Speed", {40, 160});
    make.SetBoth("Sync Pitch Mod Switch", 1);
    make.DrawBoth("VCO1 Wave", {0, 3});
    make.DrawBoth("VCO2 Wave", {0, 3});
    // Both oscillators share the octave; only the second has its fine pitch drawn, which can set
    // the two slightly apart.
    make.SetBoth("VCO1 Pitch Coarse", character.coarse);
    make.SetBoth("VCO2 Pitch Coarse", character.coarse);
    make.DrawBoth("VCO2 Pitch Fine", {58, 70});
    make.DrawBoth("VCO1 Edge", {64, 127});
    make.SetBoth("VCO1 Pitch Mod Depth", 128);
    make.SetBoth("VCO2 Pitch Mod Depth", 128);
    make.SetBoth("Mixer VCO1 Level", 110);
    make.DrawBoth("Mixer VCO2 Level", {50, 110});
    make.DrawBoth("VCF Type", {0, 2});
    make.DrawBoth("VCF Cutoff", character.cutoff);
    make.DrawBoth("VCF Resonance", character.resonance);
    make.DrawBoth("FEG Depth", character.filterEnvelope);
    make.SetBoth("VCF Key Track", 64);
    // The trailing space is part of the parameter name: "FEG " + "Attack" gives "FEG Attack".
    // Without it Set would find no match.
    for (const char* prefix : {"FEG ", "AEG "}) {
        make.DrawBoth(std::string(prefix) + "Attack", character.attack);
        make.DrawBoth(std::string(prefix) + "Decay", character.decay);
        make.DrawBoth(std::string(prefix) + "Sustain", character.sustain);
        make.DrawBoth(std::string(prefix) + "Release", character.release);
    }
    make.DrawBoth("VCA Volume", {100, 120});
    make.SetBoth("Vari FX Dry:Wet", 40);
    // The mod wheel brings in vibrato.
    make.SetBoth("Ctrl Matrix 1 Source", 101);
    make.SetBoth("Ctrl Matrix 1 Param", 1);
    make.SetBoth("Ctrl Matrix 1 Depth", 80);
}

void MakeStepSequence(SoundMaker& make) {
    make.Set("Step Seq Base Unit", 7);
    make.Set("Step Seq Length", 16);
    // Steps count from 1 because the parameter names do, up to the sequence length of 16 set
    // above.
    for (int step = 1; step <= 16; ++step) {
        const std::string number = std::to_string(step);
        make.Set("Step Seq Note " + number, make.Draw({48, 72}));
        make.Set("Step Seq Velocity " + number, make.Draw({70, 120}));
        make.Set("Step Seq Gate Time " + number, make.Draw({40, 100}));
    }
}

// The name sits at the start of the record, padded with spaces and without a terminator. A longer
// name is cut at kNameSize bytes.
void WriteName(SoundRecord& sound, const std::string& name) {
    std::memset(sound.data(), ' ', bankfile::kNameSize);
    std::memcpy(sound.data(), name.data(), std::min(name.size(), bankfile::kNameSize));
}

void FillSound(CAN1xEditDoc& bank, const BankTheme& theme, int slot, RandomSource& random) {
    // Slot 19 gives 19 / 8 = 2, the third kind, and 19 % 8 = 3, the fourth adjective: "Dusty
    // Choir" in the first theme. The % 16 keeps the index inside `kinds`.
    const Kind& kind = theme.kinds[static_cast<std::size_t>((slot / 8) % 16)];
    SoundMaker make(bank.Sound(slot), bank.Supplement(slot), random);
    make.Rest();
    MakeCommon(make, kind.character);
    MakeScenes(make, kind.character);
    MakeStepSequence(make);
    make.SettleUnderTheirTypes();
    WriteName(bank.Sound(slot), std::string(theme.adjectives[slot % 8]) + " " + kind.noun);
}

bool WriteBank(const BankTheme& theme, const std::string& folder) {
    auto bank = std::make_unique<CAN1xEditDoc>();
    // One generator runs through all slots in order, so adding or removing a draw in one sound
    // changes the rest of that sound and every sound after it.
    RandomSource random(theme.seed);
    BankContents& contents = bank->Contents();
    std::memcpy(contents.tag.data(), theme.tag, bankfile::kTagSize);
    contents.soundCount = static_cast<Byte>(bankfile::kSlotCount);
    contents.extensionFlag = bankfile::kExtensionsPresent;
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot)
        FillSound(*bank, theme, slot, random);
    const std::string path = folder + "/" + theme.fileName;
    if (std::string reason; !bank->Save(path, reason)) {
        std::cerr << path << ": " << reason << '\n';
        return false;
    }
    std::cout << "wrote " << path << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = true;
    // WriteBank stands left of && so that it runs even after an earlier bank has failed; swapped,
    // the first failure would skip the remaining banks.
    for (const BankTheme& theme : kThemes)
        ok = WriteBank(theme, folder) && ok;
    return ok ? 0 : 1;
}
