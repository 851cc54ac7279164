#pragma once

#include "bank/BankRecords.h"
#include "sound/PairValue.h"
#include "sound/Parameter.h"

#include <span>
#include <string>

namespace an1x::sound {

// One sound by its parameters: reads and writes whole values in a sound
// record and its supplement, which stay where they are.
class SoundView {
public:
    SoundView(const SoundRecord& sound, const SupplementRecord& supplement)
        : sound_(sound), supplement_(supplement) {}

    // The byte at a record offset (sound, then supplement).
    Byte At(std::size_t offset) const {
        return offset < bankfile::kSoundSize ? sound_[offset]
                                             : supplement_[offset - bankfile::kSoundSize];
    }
    // A number or list value; a two-byte value combined as hi * 128 + lo.
    // Here, as breeding reads hundreds of values a sound.
    int Value(const Parameter& parameter) const {
        const Byte high = At(parameter.offset);
        return parameter.size == 2 ? JoinPair(high, At(parameter.offset + 1u)) : int{high};
    }
    // The parameter's stored bytes, as they lie in the record.
    std::span<const Byte> Bytes(const Parameter& parameter) const;
    // The name as stored, up to a zero byte.
    std::string Name() const;
    // Whether the synth accepts the stored value under the sound's own
    // leaders (MeaningIn); a name must be text, an unused value is any.
    bool InRange(const Parameter& parameter) const;

private:
    const SoundRecord& sound_;
    const SupplementRecord& supplement_;
};

// The same for writing.
class MutableSoundView {
public:
    MutableSoundView(SoundRecord& sound, SupplementRecord& supplement)
        : sound_(sound), supplement_(supplement) {}

    SoundView View() const { return {sound_, supplement_}; }
    Byte& At(std::size_t offset) {
        return offset < bankfile::kSoundSize ? sound_[offset]
                                             : supplement_[offset - bankfile::kSoundSize];
    }
    // Stores a number or list value, a two-byte one as hi * 128 + lo.
    void SetValue(const Parameter& parameter, int value);

private:
    SoundRecord& sound_;
    SupplementRecord& supplement_;
};

} // namespace an1x::sound
