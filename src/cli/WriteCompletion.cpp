// Writes an1x-breed's bash completion to standard output, at build time.
#include "cli/BashCompletion.h"

#include <iostream>

int main() {
    std::cout << an1x::cli::BashCompletionScript();
    return std::cout.flush() ? 0 : 1;
}
