/*
 * Puts a default input length into the fuzzer's argument list, unless the caller has chosen one.
 */
#include "InputLimit.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace an1x::fuzz {

void LimitInputs(int* argc, char*** argv, std::size_t limit) {
    // Static because argv points into both after this returns.
    static std::vector<char*> args;
    static std::string option;
    args.assign(*argv, *argv + *argc);
    const bool chosen = std::any_of(args.begin(), args.end(), [](const char* arg) {
        return std::string_view(arg).starts_with("-max_len=");
    });
    if (chosen || args.empty())
        return;
    option = "-max_len=" + std::to_string(limit);
    args.insert(args.begin() + 1, option.data());
    *argc = static_cast<int>(args.size());
    // Added after the count is taken: argv ends with a null pointer that argc leaves out.
    args.push_back(nullptr);
    *argv = args.data();
}

} // namespace an1x::fuzz
