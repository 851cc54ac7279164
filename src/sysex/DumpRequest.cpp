/*
 * Builds the nine-byte message that asks the synth for one user voice, after refusing a voice or
 * device number out of range.
 */
#include "sysex/DumpRequest.h"

#include <stdexcept>
#include <string>

namespace an1x::sysex {

Message UserVoiceRequest(int voice, int device) {
    if (voice < 0 || voice >= static_cast<int>(bankfile::kSlotCount))
        throw std::out_of_range("user voice " + std::to_string(voice) + " is outside the bank");
    if (!IsValidDevice(device))
        throw std::out_of_range("device number " + std::to_string(device) + " is not 1 to 16");
    const Address address = UserVoiceAddress(static_cast<std::uint8_t>(voice));
    // The device is sent as its distance from kFirstDevice, and the checksum covers the three
    // address bytes only.
    return {kStart,
            kManufacturer,
            static_cast<std::uint8_t>(kDumpRequest | (device - kFirstDevice)),
            kModel,
            address[0],
            address[1],
            address[2],
            Checksum(address),
            kEnd};
}

} // namespace an1x::sysex
