/*
 * Builds sounds for the tests from the parameter table: one with the lowest legal values, one with
 * random legal values, and one with stray bytes written over the latter. The same seed gives the
 * same sound. Values are read and set by parameter name and scene, so that tests need no offsets.
 */
#include "SoundFixtures.h"

#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>

namespace an1x::test {

const sound::Parameter& ParameterNamed(std::string_view name, sound::Scene scene) {
    for (const sound::Parameter& parameter : sound::kParameters)
        if (parameter.name == name && parameter.scene == scene)
            return parameter;
    // The failure is recorded for the test, and the throw is needed because there is no parameter
    // to return a reference to.
    ADD_FAILURE() << "no parameter " << name;
    throw std::invalid_argument(std::string(name));
}

TestSound TestSound::Lowest(Byte mode) {
    TestSound made;
    for (const sound::Parameter& parameter : sound::kParameters) {
        if (parameter.kind == sound::Kind::Name) {
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                made.Edit().At(k) = ' ';
        } else if (parameter.kind == sound::Kind::Points) {
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                made.Edit().At(k) = static_cast<Byte>(parameter.min);
        } else {
            made.Edit().SetValue(parameter, parameter.min);
        }
    }
    // Set after the loop, which may write this byte as part of a parameter.
    made.sound[11] = mode;
    return made;
}

TestSound TestSound::WithStrayBytes(std::uint32_t seed) {
    TestSound made = InRange(seed);
    std::mt19937 draws(seed);
    for (int i = 0; i < 12; ++i) {
        const auto offset =
            std::uniform_int_distribution<std::size_t>(10, made.sound.size() - 1)(draws);
        made.sound[offset] = static_cast<Byte>(draws() % 2 == 0 ? draws() % 128 : 255);
    }
    return made;
}

// One draw is taken for each section and each group, kept or not, so the caller's generator moves
// on by the same amount every time.
BreedingOptions SomeKeptParts(std::mt19937& draws) {
    BreedingOptions options;
    for (const SoundSection section : kSoundSections)
        options.SetKept(section, draws() % 6 == 0);
    for (std::size_t group = 0; group < sound::kGroupCount; ++group)
        options.SetGroupKept(static_cast<sound::Group>(group), draws() % 8 == 0);
    return options;
}

TestSound TestSound::InRange(std::uint32_t seed) {
    std::mt19937 pick(seed);
    TestSound made = Lowest();
    // In table order, so that each leader holds its value before the
    // parameters that follow it take theirs.
    for (const sound::Parameter& parameter : sound::kParameters) {
        // The range is read from the sound as built so far, because a leader's value decides what
        // its followers accept.
        const sound::Meaning meaning = sound::MeaningIn(made.View(), parameter);
        std::uniform_int_distribution<int> legal(meaning.min, meaning.max);
        if (parameter.kind == sound::Kind::Points)
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                made.Edit().At(k) = static_cast<Byte>(legal(pick));
        else if (parameter.kind != sound::Kind::Name)
            made.Edit().SetValue(parameter, legal(pick));
    }
    // The name is skipped by the loop and written here, and the mode is fixed at 3 over whatever
    // was drawn for it.
    std::copy_n("Warm Pad  ", 10, made.sound.begin());
    made.sound[11] = 3;
    return made;
}

int TestSound::Get(std::string_view name, sound::Scene scene) const {
    return View().Value(ParameterNamed(name, scene));
}

void TestSound::Set(std::string_view name, int value, sound::Scene scene) {
    Edit().SetValue(ParameterNamed(name, scene), value);
}

} // namespace an1x::test
