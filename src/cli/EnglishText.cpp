/*
 * Builds counted nouns, word lists and wrapped paragraphs for the tool's messages and help.
 */
#include "cli/EnglishText.h"

namespace an1x::cli {

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string JoinedList(const std::vector<std::string>& words, std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Of three words, the second gets ", " before it and the third gets " or "; a single word
        // gets neither.
        if (i > 0)
            text += i + 1 == words.size() ? " " + std::string(last) + " " : ", ";
        text += words[i];
    }
    return text;
}

std::string Wrapped(std::string_view text, std::size_t width, std::size_t indent) {
    std::string wrapped;
    std::size_t column = indent;
    bool lineEmpty = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the space before the word. With width 10 and indent 2, "abcd" ends at column 6
        // and "efg" still fits, as 6 + 1 + 3 is 10; one more letter would start a new line.
        if (!lineEmpty && column + 1 + word.size() > width) {
            wrapped += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
        lineEmpty = false;
        start = end + 1;
    }
    return wrapped;
}

} // namespace an1x::cli
