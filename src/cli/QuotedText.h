#pragma once

#include <string>
#include <string_view>

namespace an1x::cli {

// Whether `text` holds a control character: a byte below 0x20, 0x7F, or a
// C1 control (U+0080 to U+009F) in UTF-8. Printed as it stands, one could
// break a message's line or be taken by the terminal as a command.
bool HasControlCharacters(std::string_view text);

// `text` in double quotes, for a message. A text that holds a control
// character is escaped inside them as C writes strings ("\n", "\t", "\\",
// "\"", "\x1b", "\u009b"), so that the message stays one line and the text
// can be told exactly; any other text stands as it is between the quotes.
std::string Quoted(std::string_view text);

// A file's name as messages show it: as it is, or quoted as Quoted quotes
// it where it holds a control character.
std::string ShownName(std::string_view name);

} // namespace an1x::cli
