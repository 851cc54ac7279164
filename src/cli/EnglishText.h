#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace an1x::cli {

// "1 operand", "2 operands".
std::string Counted(std::size_t count, std::string_view one, std::string_view many);

// "a", "a or b", "a, b and c", with `last` ("and", "or") before the last.
std::string JoinedList(const std::vector<std::string>& words, std::string_view last);

// `text`, which starts at column `indent`, broken into lines of at most
// `width` characters where it has spaces; each line after the first starts
// with `indent` spaces. A word longer than a line stays whole.
std::string Wrapped(std::string_view text, std::size_t width, std::size_t indent);

} // namespace an1x::cli
