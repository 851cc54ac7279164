/*
 * Trims the heard sounds to their onsets, fingerprints them and compares the fingerprints; the
 * two-preview overload fingerprints b first, then hands over to the other.
 */
#include "match/Distance.h"

#include "preview/Onset.h"

namespace an1x::match {

double SoundDistance(const preview::Preview& a, const preview::Preview& b) {
    return SoundDistance(a, preview::MakeFingerprint(preview::TrimmedToOnset(b)));
}

double SoundDistance(const preview::Preview& heard, const preview::Fingerprint& target) {
    return preview::FingerprintDistance(preview::MakeFingerprint(preview::TrimmedToOnset(heard)),
                                        target);
}

} // namespace an1x::match
