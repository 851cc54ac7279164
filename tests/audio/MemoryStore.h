/*
 * Holds previews in a map keyed by the sound record alone, so neither the voice's supplement nor
 * the recording settings count in a lookup: a sound kept under one setting is also found under
 * another.
 */
#pragma once

#include "audio/RecordingLoop.h"

#include <map>

namespace an1x::test {

// The recording loop's store in memory, by the sound's bytes.
class MemoryStore : public audio::PreviewStore {
public:
    bool Has(const sysex::Voice& voice, const preview::RecordingSettings&) override {
        return kept.contains(voice.sound);
    }
    std::optional<preview::Preview> Find(const sysex::Voice& voice,
                                         const preview::RecordingSettings&) override {
        const auto found = kept.find(voice.sound);
        return found == kept.end() ? std::nullopt : std::optional(found->second);
    }
    bool Put(const sysex::Voice& voice, const preview::RecordingSettings&,
             const preview::Preview& heard, std::string&) override {
        // A second Put of the same sound replaces the earlier preview.
        kept[voice.sound] = heard;
        return true;
    }

    std::map<SoundRecord, preview::Preview> kept;
};

} // namespace an1x::test
