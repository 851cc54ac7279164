#pragma once

#include "bank/BankRecords.h"
#include "breeding/crossing/SoundCrossing.h"
#include "breeding/options/BreedingOptions.h"
#include "sound/Parameter.h"
#include "sound/SoundView.h"

#include <cstdint>
#include <random>
#include <string_view>

namespace an1x::test {

// A sound and its supplement, set up by parameter.
struct TestSound {
    SoundRecord sound{};
    SupplementRecord supplement{};

    // Every parameter at its lowest legal value (a name of spaces), the
    // mode byte `mode`.
    static TestSound Lowest(Byte mode = 1);
    // Every value at a random place legal under its own types (each free EG
    // point too), drawn from `seed`, named "Warm Pad", mode byte 3.
    static TestSound InRange(std::uint32_t seed);
    // The same with twelve bytes anywhere past the name each a random value
    // below 128 or 255, so that values outside their ranges (and leaders the
    // synth does not know) are bred from too.
    static TestSound WithStrayBytes(std::uint32_t seed);

    sound::SoundView View() const { return {sound, supplement}; }
    sound::MutableSoundView Edit() { return {sound, supplement}; }
    ParentSound AsParent() const { return {sound, supplement}; }
    ChildSound AsChild() { return {sound, supplement}; }

    // The value of the parameter of that name (in that scene).
    int Get(std::string_view name, sound::Scene scene = sound::Scene::Common) const;
    void Set(std::string_view name, int value, sound::Scene scene = sound::Scene::Common);
};

// Options that keep each section one time in six and each group one time in
// eight, drawn from `draws`: the twins breed under many of them.
BreedingOptions SomeKeptParts(std::mt19937& draws);

// The parameter of that name in that scene; fails the test when there is none.
const sound::Parameter& ParameterNamed(std::string_view name,
                                       sound::Scene scene = sound::Scene::Common);

} // namespace an1x::test
