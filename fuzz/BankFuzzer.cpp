// libFuzzer target: arbitrary bytes as a bank file image, through a load, a
// save and a second load, all in memory (see CheckBankRoundTrip). Any failed
// check aborts, so that libFuzzer keeps the input.
#include "BankRoundTrip.h"
#include "SeedBanks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Inputs stay within kBankInputLimit unless the command line sets -max_len.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static std::string limit = "-max_len=" + std::to_string(an1x::fuzz::kBankInputLimit);
    const bool chosen = std::any_of(args.begin(), args.end(), [](const char* arg) {
        return std::string_view(arg).starts_with("-max_len=");
    });
    if (!chosen && !args.empty()) {
        args.insert(args.begin() + 1, limit.data());
        *argc = static_cast<int>(args.size());
        args.push_back(nullptr);
        *argv = args.data();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = an1x::fuzz::CheckBankRoundTrip({data, size});
    if (!failure.empty()) {
        std::fprintf(stderr, "bank round trip: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
