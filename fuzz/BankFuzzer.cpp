// libFuzzer target: arbitrary bytes as a bank file image, through a load, a
// save and a second load, all in memory (see CheckBankRoundTrip). Any failed
// check aborts, so that libFuzzer keeps the input.
#include "BankRoundTrip.h"
#include "InputLimit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    an1x::fuzz::LimitInputs(argc, argv, an1x::fuzz::kBankInputLimit);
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
