#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace an1x::sysex {

// "0x8F": one byte as the error texts show a value.
inline std::string HexByte(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// "11 05 00": bytes as a message shows them, an address say.
inline std::string HexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

} // namespace an1x::sysex
