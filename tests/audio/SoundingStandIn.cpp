// A stand-in for the synth that makes sound, on a JACK server: takes the
// edit buffer's messages and notes on a JACK MIDI input and plays the
// stand-in's tone of the sound in its edit buffer on a JACK audio output,
// a fixed latency after each note-on and note-off, over a faint noise. All
// Sound Off ends the note at once, as the synth does.
//
//   an1x-sounding-standin [--name NAME] [--device N] [--channel N] [--quiet]
//
// Its JACK ports are NAME:midi_in and NAME:out (NAME an1x-sounding unless
// given); the audio device RtAudio offers for it is NAME. It prints "ready"
// once both are there, then "edit buffer" for each part of an edit buffer
// it takes, and runs until interrupted. --quiet plays exact zeros, as an
// input with nothing wired to it and its noise gated may give.

#include "StandInTone.h"
#include "sysex/SysexFormat.h"
#include "sysex/VoiceMessage.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <optional>
#include <span>
#include <string>
#include <thread>

namespace {

using namespace an1x;

std::atomic<bool> stopping = false;

void Stop(int) {
    stopping = true;
}

constexpr std::uint8_t kStatusMask = 0xF0;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kAllSoundOff = 120;

struct Synth {
    jack_port_t* midiIn = nullptr;
    jack_port_t* out = nullptr;
    int device = 1;
    int channel = 1;
    int rate = 48000;
    // The edit buffer as its messages left it.
    std::array<std::uint8_t, sysex::kVoiceDataSize> data{};
    sysex::Voice voice{};
    std::optional<test::StandInNote> note;
    // Frames still to go before a note starts, or is released; -1 for none.
    int startIn = -1;
    int releaseIn = -1;
    int pendingNote = 60;
    int pendingVelocity = 100;
    bool quiet = false;
    // How long the first note's cycle takes beyond its work: a client that
    // is late, as on a busy machine, makes the server lose a cycle.
    int stallMs = 0;
    bool stalled = false;
    std::atomic<int> partsTaken = 0;
    test::StandInNoise noise;

    void TakeEditBuffer(std::span<const std::uint8_t> message) {
        sysex::Fault fault;
        if (!sysex::IsAn1xBulkDump(message) || !sysex::CheckBulkDump(message, fault) ||
            (message[sysex::kDeviceOffset] & 0x0F) != device - 1)
            return;
        const sysex::Address address{message[sysex::kAddressOffset],
                                     message[sysex::kAddressOffset + 1],
                                     message[sysex::kAddressOffset + 2]};
        for (const sysex::EditBufferPart& part : sysex::kEditBufferParts) {
            const std::size_t size = part.dataEnd - part.dataBegin;
            if (part.address != address || message.size() != size + sysex::kFramingSize)
                continue;
            std::copy_n(message.begin() + sysex::kDataOffset, size, data.begin() + part.dataBegin);
            ++partsTaken;
            sysex::Voice decoded;
            if (sysex::DecodeVoiceData(data, decoded, fault))
                voice = decoded;
        }
    }

    void Take(std::span<const std::uint8_t> message) {
        if (message.empty())
            return;
        if (message[0] == sysex::kStart) {
            TakeEditBuffer(message);
            return;
        }
        if (message.size() < 3 || (message[0] & 0x0F) != channel - 1)
            return;
        const std::uint8_t status = message[0] & kStatusMask;
        if (status == kControlChange && message[1] == kAllSoundOff) {
            note.reset();
            startIn = -1;
            releaseIn = -1;
        } else if (status == kNoteOn && message[2] > 0) {
            pendingNote = message[1];
            pendingVelocity = message[2];
            startIn = test::kStandInLatencyFrames;
            releaseIn = -1;
        } else if (status == kNoteOff || status == kNoteOn) {
            releaseIn = test::kStandInLatencyFrames;
        }
    }

    float Next() {
        if (startIn == 0)
            note.emplace(test::StandInTone::Of(voice), pendingNote, pendingVelocity, rate);
        if (releaseIn == 0 && note)
            note->Release();
        startIn = startIn >= 0 ? startIn - 1 : -1;
        releaseIn = releaseIn >= 0 ? releaseIn - 1 : -1;
        if (quiet)
            return 0.0f;
        const float sound = note ? note->Next() : 0.0f;
        return sound + test::kStandInNoise * noise.Next();
    }

    static int Process(jack_nframes_t frames, void* self) {
        auto& synth = *static_cast<Synth*>(self);
        void* midi = jack_port_get_buffer(synth.midiIn, frames);
        auto* out = static_cast<float*>(jack_port_get_buffer(synth.out, frames));
        const jack_nframes_t count = jack_midi_get_event_count(midi);
        jack_nframes_t next = 0;
        jack_midi_event_t event;
        for (jack_nframes_t frame = 0; frame < frames; ++frame) {
            while (next < count && jack_midi_event_get(&event, midi, next) == 0 &&
                   event.time <= frame) {
                synth.Take({event.buffer, event.size});
                ++next;
            }
            out[frame] = synth.Next();
        }
        if (synth.note && synth.stallMs > 0 && !synth.stalled) {
            synth.stalled = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(synth.stallMs));
        }
        return 0;
    }
};

int Usage() {
    std::fputs("usage: an1x-sounding-standin [--name NAME] [--device N] [--channel N] [--quiet]\n"
               "                             [--stall-first-note MS]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string name = "an1x-sounding";
    Synth synth;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--quiet") {
            synth.quiet = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage();
        if (word == "--name")
            name = argv[++i];
        else if (word == "--device")
            synth.device = std::atoi(argv[++i]);
        else if (word == "--channel")
            synth.channel = std::atoi(argv[++i]);
        else if (word == "--stall-first-note")
            synth.stallMs = std::atoi(argv[++i]);
        else
            return Usage();
    }
    jack_status_t status{};
    jack_client_t* client = jack_client_open(
        name.c_str(), static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), &status);
    if (!client) {
        std::fprintf(stderr, "an1x-sounding-standin: no JACK server (status %d)\n", status);
        return 1;
    }
    synth.rate = static_cast<int>(jack_get_sample_rate(client));
    synth.midiIn =
        jack_port_register(client, "midi_in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    synth.out = jack_port_register(client, "out", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    if (!synth.midiIn || !synth.out || jack_set_process_callback(client, &Synth::Process, &synth) ||
        jack_activate(client)) {
        std::fputs("an1x-sounding-standin: the JACK ports cannot be made\n", stderr);
        jack_client_close(client);
        return 1;
    }
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::puts("ready");
    std::fflush(stdout);
    for (int told = 0; !stopping;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (; told < synth.partsTaken; ++told)
            std::puts("edit buffer");
        std::fflush(stdout);
    }
    jack_deactivate(client);
    jack_client_close(client);
    return 0;
}
