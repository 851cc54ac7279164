/*
 * Finds a parameter's bytes by its record offset and builds names, range checks and writes on
 * them. Offsets run through the sound record first and on into the supplement. The views and the
 * spans they hand out refer to the caller's records, which must outlive them.
 */
#include "sound/SoundView.h"

#include "sound/ParameterMeaning.h"
#include "sound/ParameterTable.h"

#include <algorithm>

namespace an1x::sound {

std::span<const Byte> SoundView::Bytes(const Parameter& parameter) const {
    // The span comes from one record alone, so a parameter must not straddle the two.
    if (parameter.offset < kSupplementOffset)
        return std::span<const Byte>(sound_).subspan(parameter.offset, parameter.size);
    return std::span<const Byte>(supplement_)
        .subspan(parameter.offset - kSupplementOffset, parameter.size);
}

std::string SoundView::Name() const {
    const std::span<const Byte> bytes = Bytes(kParameters.front());
    // Without a zero byte the whole field is the name.
    const auto end = std::find(bytes.begin(), bytes.end(), Byte{0});
    return {bytes.begin(), end};
}

bool SoundView::InRange(const Parameter& parameter) const {
    switch (parameter.kind) {
    case Kind::Name: {
        const std::string name = Name();
        return std::all_of(name.begin(), name.end(), [&](char c) {
            // Unsigned, so that bytes above 127 don't compare as negative.
            const auto code = static_cast<unsigned char>(c);
            return code >= parameter.min && code <= parameter.max;
        });
    }
    case Kind::Points:
        return true; // every byte is a point
    case Kind::Number:
    case Kind::List:
        break;
    }
    const Meaning meaning = MeaningIn(*this, parameter);
    const int value = Value(parameter);
    return !meaning.used || (value >= meaning.min && value <= meaning.max);
}

void MutableSoundView::SetValue(const Parameter& parameter, int value) {
    if (parameter.size == 2) {
        // For example, 300 is stored as 2 and 44.
        const PairBytes bytes = SplitPair(value);
        At(parameter.offset) = bytes.high;
        At(parameter.offset + 1u) = bytes.low;
    } else {
        At(parameter.offset) = static_cast<Byte>(value);
    }
}

} // namespace an1x::sound
