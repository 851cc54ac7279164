#pragma once

#include <string>

namespace an1x::cli {

// The bash completion of an1x-breed, made from the commands' declarations:
// the commands, each command's options, the words an option's value takes
// (the names --keep takes, say), and bank files by their extensions. A
// script to source; it defines the function _an1x_breed and binds it to
// an1x-breed.
std::string BashCompletionScript();

} // namespace an1x::cli
