/*
 * Hashes a sound's bytes after the name, then its supplement, into 64 bits, and compares two
 * sounds over those same bytes. Mix folds both records into four lanes, which Fingerprint then
 * joins in a fixed order. Equal sounds share a fingerprint, but different ones can collide, so
 * only SameSound proves a match.
 */
#include "breeding/crossing/SoundFingerprint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

namespace an1x {
namespace {

// Odd, so that multiplying modulo 2^64 is reversible and loses no bits.
constexpr std::uint64_t kMultiplier = 0x9E37'79B9'7F4A'7C15u;
constexpr std::size_t kLanes = 4;
constexpr std::size_t kWord = sizeof(std::uint64_t);

std::uint64_t LittleEndianWord(const Byte* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, kWord);
    } else {
        for (std::size_t b = 0; b < kWord; ++b)
            word |= std::uint64_t{bytes[b]} << (8 * b);
    }
    return word;
}

// The bytes in words of eight, little-endian on every platform, each lane
// mixing every fourth word, so that the multiplications overlap; the last
// bytes make a word of their own.
void Mix(std::span<const Byte> bytes, std::array<std::uint64_t, kLanes>& lanes) {
    std::size_t k = 0;
    for (; k + kLanes * kWord <= bytes.size(); k += kLanes * kWord)
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const std::uint64_t word = LittleEndianWord(bytes.data() + k + lane * kWord);
            lanes[lane] = (lanes[lane] ^ word) * kMultiplier;
        }
    // Starting from the count of bytes left, up to 31, makes the tail's length part of the hash.
    std::uint64_t rest = bytes.size() - k;
    for (std::size_t b = 0; k + b < bytes.size(); ++b)
        rest = (rest ^ bytes[k + b]) * kMultiplier;
    lanes[0] = (lanes[0] ^ rest) * kMultiplier;
}

} // namespace

std::uint64_t Fingerprint(const SoundCopy& sound, std::uint64_t seed) {
    std::array<std::uint64_t, kLanes> lanes = {seed, seed + 1, seed + 2, seed + 3};
    Mix(std::span(sound.sound).subspan(bankfile::kNameSize), lanes);
    Mix(sound.supplement, lanes);
    std::uint64_t fingerprint = 0;
    // A product carries bits only upwards, so the shift brings each lane's high bits down before
    // the next multiplication.
    for (const std::uint64_t lane : lanes)
        fingerprint = (fingerprint ^ lane ^ (lane >> 29)) * kMultiplier;
    return fingerprint;
}

bool SameSound(const SoundCopy& a, const SoundCopy& b) {
    return std::equal(a.sound.begin() + bankfile::kNameSize, a.sound.end(),
                      b.sound.begin() + bankfile::kNameSize) &&
           a.supplement == b.supplement;
}

} // namespace an1x
