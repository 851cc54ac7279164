/*
 * Makes text fit for one line of a message by escaping it when it holds a control character.
 * Quoted and ShownName both ask HasControlCharacters first, and a text without any passes through
 * unchanged, even its quotes and backslashes. Once one is found, the whole text is escaped.
 */
#include "cli/QuotedText.h"

#include <array>

namespace an1x::cli {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
// In UTF-8, U+0080 to U+009F are 0xC2 followed by 0x80 to 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;

bool IsControl(unsigned char byte) {
    return byte < kFirstPrintable || byte == kDelete;
}

// Whether a C1 control starts at `text[i]`.
bool IsC1At(std::string_view text, std::size_t i) {
    // Both bytes are needed: 0x80 to 0x9F also end ordinary characters, such as U+00C0, which is
    // 0xC3 0x80. A lead byte at the very end has no partner to read.
    if (static_cast<unsigned char>(text[i]) != kC1Lead || i + 1 >= text.size())
        return false;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    return next >= kC1First && next <= kC1Last;
}

std::string Hex(unsigned value, int digits) {
    constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string text(static_cast<std::size_t>(digits), '0');
    // Fills from the right, one digit for four bits: 0x1B with two digits sets 'b', then '1',
    // giving "1b".
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

std::string Escaped(unsigned char byte) {
    switch (byte) {
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    default:
        break;
    }
    if (IsControl(byte))
        return "\\x" + Hex(byte, 2);
    return std::string(1, static_cast<char>(byte));
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsC1At(text, i)) {
            escaped += "\\u00" + Hex(static_cast<unsigned char>(text[++i]), 2);
            continue;
        }
        escaped += Escaped(static_cast<unsigned char>(text[i]));
    }
    return escaped;
}

} // namespace

bool HasControlCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsControl(static_cast<unsigned char>(text[i])) || IsC1At(text, i))
            return true;
    return false;
}

std::string Quoted(std::string_view text) {
    return "\"" + (HasControlCharacters(text) ? Escaped(text) : std::string(text)) + "\"";
}

std::string ShownName(std::string_view name) {
    return HasControlCharacters(name) ? Quoted(name) : std::string(name);
}

} // namespace an1x::cli
