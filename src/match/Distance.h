#pragma once

#include "preview/Fingerprint.h"
#include "preview/Preview.h"

namespace an1x::match {

// How far one heard sound is from another, the one measure the search
// climbs by: both trimmed to their onsets and their loudness set aside,
// the timbre compared frame by frame over time and the loudness envelope
// beside it. 0 for the same recording; a sound lies nearer to itself a
// little detuned than to another wave.
double SoundDistance(const preview::Preview& a, const preview::Preview& b);

// The same for a sound already fingerprinted (trimmed first).
double SoundDistance(const preview::Preview& heard, const preview::Fingerprint& target);

} // namespace an1x::match
