/*
 * Builds each row from two halves: a head that depends on the parameter alone, and a value pair
 * read from one sound. A comparison row can therefore append a second sound's pair without
 * repeating the head, giving seven columns instead of five. The whole-sound text joins the rows in
 * table order.
 */
#include "sound/ShowLines.h"

#include "sound/GroupNames.h"
#include "sound/ParameterTable.h"
#include "sound/ShownValue.h"

namespace an1x::sound {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

std::string Head(const Parameter& parameter) {
    return std::to_string(parameter.offset) + '\t' + std::string(GroupWord(parameter.group)) +
           '\t' + FullName(parameter);
}

std::string Values(const SoundView& sound, const Parameter& parameter) {
    return '\t' + PrintableText(StoredText(sound, parameter)) + '\t' +
           PrintableText(ShownText(sound, parameter));
}

} // namespace

std::string PrintableText(std::string text) {
    // The cast keeps bytes from 0x80 up out of the test where char is signed; without it they
    // would compare as negative and become dots.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < kFirstPrintable || c == kDelete)
            c = '.';
    return text;
}

std::string ShowLine(const SoundView& sound, const Parameter& parameter) {
    return Head(parameter) + Values(sound, parameter);
}

std::string DiffLine(const SoundView& sound, const SoundView& other, const Parameter& parameter) {
    return ShowLine(sound, parameter) + Values(other, parameter);
}

std::string ShowText(const SoundView& sound) {
    std::string text;
    for (const Parameter& parameter : kParameters)
        text.append(ShowLine(sound, parameter)).append("\n");
    return text;
}

} // namespace an1x::sound
