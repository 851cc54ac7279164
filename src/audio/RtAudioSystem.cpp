/*
 * Finds audio devices across the systems RtAudio offers and opens streams on them. Listing joins
 * system and device name into one port name; FindDevice takes that name apart again, asks only the
 * matching system and hands back the client together with the device. StartStream and EndStream
 * then work on that client. RtAudio's exceptions are caught here and become a null client, a
 * shorter list or a reason in words.
 */
#include "audio/RtAudioSystem.h"

#include "midi/RtMidiSystem.h"

#include <algorithm>
#include <cctype>

namespace an1x::audio {
namespace {

bool HasChannels(const RtAudio::DeviceInfo& info, Direction direction) {
    return (direction == Direction::Input ? info.inputChannels : info.outputChannels) > 0;
}

std::string Lowered(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for negative values, which the
    // bytes of non-ASCII names can be where char is signed.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<RtAudio::Api> Systems() {
    std::vector<RtAudio::Api> apis;
    RtAudio::getCompiledApi(apis);
    std::erase(apis, RtAudio::RTAUDIO_DUMMY);
    return apis;
}

// These names begin each port name, and FindDevice compares them exactly: changing one makes port
// names kept from before unfindable.
std::string SystemName(RtAudio::Api api) {
    switch (api) {
    case RtAudio::LINUX_ALSA:
        return "ALSA";
    case RtAudio::UNIX_JACK:
        return "JACK";
    case RtAudio::LINUX_PULSE:
        return "PulseAudio";
    case RtAudio::WINDOWS_WASAPI:
        return "WASAPI";
    case RtAudio::WINDOWS_DS:
        return "DirectSound";
    default:
        return RtAudio::getApiDisplayName(api);
    }
}

std::unique_ptr<RtAudio> Connect(RtAudio::Api api) {
    try {
        const midi::QuietMidiSystems quiet;
        auto client = std::make_unique<RtAudio>(api);
        client->showWarnings(false);
        return client;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::vector<AudioPort> ListAudioPorts(Direction direction) {
    std::vector<AudioPort> ports;
    const midi::QuietMidiSystems quiet;
    for (const RtAudio::Api api : Systems()) {
        const std::unique_ptr<RtAudio> client = Connect(api);
        if (!client)
            continue;
        // The try sits inside the loop over systems, so one that throws keeps the ports it already
        // gave and the next is still asked.
        try {
            for (unsigned i = 0, count = client->getDeviceCount(); i < count; ++i) {
                const RtAudio::DeviceInfo info = client->getDeviceInfo(i);
                if (!info.probed || info.name.empty() || !HasChannels(info, direction))
                    continue;
                ports.push_back({SystemName(api) + midi::kSystemSeparator + info.name,
                                 static_cast<int>(info.inputChannels),
                                 static_cast<int>(info.outputChannels),
                                 static_cast<int>(ChosenRate(info))});
            }
        } catch (const std::exception&) {
            // A system that fails while listing simply offers nothing.
        }
    }
    return ports;
}

const char* DirectionName(Direction direction) {
    return direction == Direction::Input ? "input" : "output";
}

std::optional<AudioPort> FindAudioPort(Direction direction, const std::string& text,
                                       std::string& reason) {
    const std::vector<AudioPort> ports = ListAudioPorts(direction);
    const std::string wanted = Lowered(text);
    // Part of the name is enough, in either case, and the first match in listing order wins: "usb"
    // finds "ALSA: USB Audio" before a later USB device. An empty text matches the first port.
    for (const AudioPort& port : ports)
        if (Lowered(port.name).find(wanted) != std::string::npos)
            return port;
    const std::string kind = std::string("audio ") + DirectionName(direction);
    // With no ports at all the reason names the systems asked, such as "there is no audio output
    // here (none offered by ALSA, JACK)".
    if (ports.empty()) {
        std::string systems;
        for (const RtAudio::Api api : Systems())
            systems += (systems.empty() ? "" : ", ") + SystemName(api);
        reason = "there is no " + kind + " here (" +
                 (systems.empty() ? std::string("no audio system is built in")
                                  : "none offered by " + systems) +
                 ")";
        return std::nullopt;
    }
    reason = "no " + kind + " has \"" + text + "\" in its name; the " + kind + "s are:";
    for (const AudioPort& port : ports)
        reason += "\n  " + port.name;
    return std::nullopt;
}

std::optional<FoundDevice> FindDevice(const std::string& port, Direction direction,
                                      std::string& reason) {
    const midi::QuietMidiSystems quiet;
    for (const RtAudio::Api api : Systems()) {
        const std::string prefix = SystemName(api) + midi::kSystemSeparator;
        // The prefix picks the system, so a device that two systems both offer is opened through
        // the one named, and the others get no client.
        if (!port.starts_with(prefix))
            continue;
        const std::string wanted = port.substr(prefix.size());
        std::unique_ptr<RtAudio> client = Connect(api);
        // Leaving the loop leads to the same "not there" reason as a device that was not found.
        if (!client)
            break;
        try {
            for (unsigned i = 0, count = client->getDeviceCount(); i < count; ++i) {
                RtAudio::DeviceInfo info = client->getDeviceInfo(i);
                // Unlike FindAudioPort, this wants the whole name in its exact case. The index
                // means something only to the client that gave it, so both are returned together.
                if (info.probed && info.name == wanted && HasChannels(info, direction))
                    return FoundDevice{std::move(client), i, std::move(info)};
            }
        } catch (const std::exception&) {
            break;
        }
    }
    reason = "the audio " + std::string(DirectionName(direction)) + " \"" + port +
             "\" is not there (unplugged, or its program has stopped)";
    return std::nullopt;
}

bool DeviceIsThere(const std::string& port, Direction direction) {
    // Each call makes a new client and goes through the devices afresh, so it sees the present
    // state rather than a remembered one; the reason is dropped.
    std::string reason;
    return FindDevice(port, direction, reason).has_value();
}

unsigned ChosenRate(const RtAudio::DeviceInfo& info) {
    constexpr unsigned kUsualRate = 48000;
    // A preferred rate of 0 means none was given. Then rates of 44100, 48000 and 96000 give 48000,
    // while 44100 and 96000 give 96000. An empty list gives 48000 too, which also keeps
    // std::ranges::max from an empty range.
    if (info.preferredSampleRate > 0)
        return info.preferredSampleRate;
    if (std::ranges::find(info.sampleRates, kUsualRate) != info.sampleRates.end() ||
        info.sampleRates.empty())
        return kUsualRate;
    return std::ranges::max(info.sampleRates);
}

bool StartStream(RtAudio& client, const std::string& port, RtAudio::StreamParameters* output,
                 RtAudio::StreamParameters* input, unsigned rate, unsigned bufferFrames,
                 RtAudioCallback callback, void* user, RtAudioErrorCallback errors,
                 std::string& reason) {
    RtAudio::StreamOptions options;
    options.streamName = "AN1x Splicor";
    try {
        // RtAudio may change the buffer size to one the device accepts. It writes to this
        // function's own copy, so the caller does not learn of it and the callback must go by the
        // frame count it is given.
        client.openStream(output, input, RTAUDIO_FLOAT32, rate, &bufferFrames, callback, user,
                          &options, errors);
        client.startStream();
        return true;
    } catch (const std::exception& error) {
        const std::string said = error.what();
        // RtAudio's text is the only sign used to tell a busy device from other failures, so it is
        // searched in lower case and also quoted whole in the reason.
        const std::string lowered = Lowered(said);
        reason =
            lowered.find("busy") != std::string::npos || lowered.find("in use") != std::string::npos
                ? "the audio device \"" + port + "\" is taken by another program (" + said + ")"
                : "the audio device \"" + port + "\" cannot be opened: " + said;
        return false;
    }
}

void EndStream(RtAudio& client) {
    try {
        // A stream that was opened but never started, or has already stopped, skips the stop and
        // is only closed; with none open, nothing happens.
        if (client.isStreamRunning())
            client.stopStream();
        if (client.isStreamOpen())
            client.closeStream();
    } catch (const std::exception&) {
        // Gone with its device.
    }
}

} // namespace an1x::audio
