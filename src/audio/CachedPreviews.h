#pragma once

#include "audio/RecordingLoop.h"
#include "preview/PreviewCache.h"

namespace an1x::audio {

// The recording loop's store in the preview cache: each preview under the
// key of its sound's bytes and the settings.
class CachedPreviews : public PreviewStore {
public:
    explicit CachedPreviews(const preview::PreviewCache& cache) : cache_(cache) {}

    bool Has(const sysex::Voice& voice, const preview::RecordingSettings& settings) override {
        return cache_.Contains(preview::PreviewKey(voice.sound, settings));
    }
    std::optional<preview::Preview> Find(const sysex::Voice& voice,
                                         const preview::RecordingSettings& settings) override {
        return cache_.Find(preview::PreviewKey(voice.sound, settings));
    }
    [[nodiscard]] bool Put(const sysex::Voice& voice, const preview::RecordingSettings& settings,
                           const preview::Preview& heard, std::string& reason) override {
        return cache_.Store(preview::PreviewKey(voice.sound, settings), heard, reason);
    }

private:
    const preview::PreviewCache& cache_;
};

} // namespace an1x::audio
