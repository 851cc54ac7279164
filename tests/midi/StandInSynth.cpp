// A stand-in for the synth on a JACK server: answers dump requests for user
// voices from a bank file, as the synth answers them from its memory.
//
//   an1x-standin-synth BANK [--device N] [--fault VOICE:KIND] [--noise]
//                      [--name NAME]
//
// Its JACK ports are NAME:midi_in (requests in) and NAME-out:midi_out
// (answers out); NAME is an1x-standin unless given. It prints "ready" once both are
// there and runs until interrupted. --fault answers one voice (1 to 128)
// wrongly: checksum, voice (another voice's answer), short, or silent (no
// answer at all). --noise sends active sensing, a clock tick and another
// maker's SysEx before every answer, as a real MIDI line may carry them.

#include "SynthStandIn.h"
#include "sysex/BankFile.h"

#include <RtMidi.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>

namespace {

std::atomic<bool> stopping = false;

void Stop(int) {
    stopping = true;
}

int Usage() {
    std::fputs("usage: an1x-standin-synth BANK [--device N] [--fault VOICE:KIND] [--noise] "
               "[--name NAME]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace an1x;
    if (argc < 2)
        return Usage();
    int device = 1;
    std::vector<std::pair<int, test::SynthStandIn::Fault>> faults;
    bool noise = false;
    std::string name = "an1x-standin";
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--device" && i + 1 < argc) {
            device = std::atoi(argv[++i]);
        } else if (word == "--fault" && i + 1 < argc) {
            int voice = 0;
            test::SynthStandIn::Fault fault{};
            if (!test::ParseFault(argv[++i], voice, fault))
                return Usage();
            faults.emplace_back(voice, fault);
        } else if (word == "--name" && i + 1 < argc) {
            name = argv[++i];
        } else if (word == "--noise") {
            noise = true;
        } else {
            return Usage();
        }
    }

    const auto bank = std::make_unique<CAN1xEditDoc>();
    if (std::string reason; !sysex::LoadBankFile(*bank, argv[1], reason)) {
        std::fprintf(stderr, "an1x-standin-synth: %s: %s\n", argv[1], reason.c_str());
        return 1;
    }
    test::SynthStandIn standIn(*bank, device);
    for (const auto& [voice, fault] : faults)
        standIn.SetFault(voice, fault);
    if (noise)
        standIn.SetNoise({{0xFE}, {0xF8}, {0xF0, 0x41, 0x10, 0x42, 0x12, 0x00, 0xF7}});

    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    try {
        RtMidiIn in(RtMidi::UNIX_JACK, name);
        in.ignoreTypes(false, true, true);
        in.openVirtualPort("midi_in");
        RtMidiOut out(RtMidi::UNIX_JACK, name + "-out");
        out.openVirtualPort("midi_out");
        std::puts("ready");
        std::fflush(stdout);

        std::vector<unsigned char> message;
        while (!stopping) {
            in.getMessage(&message);
            if (message.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            for (const test::Bytes& answer : standIn.Receive(message))
                out.sendMessage(&answer);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "an1x-standin-synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
