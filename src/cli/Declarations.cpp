/*
 * Words what a value must be: its type's phrase, its list of words, or the phrase followed by the
 * list.
 */
#include "cli/Declarations.h"

#include "cli/EnglishText.h"

namespace an1x::cli {

std::string Argument::Expects() const {
    if (words == nullptr)
        return std::string(expects);
    const std::string list = JoinedList(words(), completion == Completion::WordList ? "and" : "or");
    return expects.empty() ? list : std::string(expects) + " " + list;
}

} // namespace an1x::cli
