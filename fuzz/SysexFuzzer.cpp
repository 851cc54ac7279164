// libFuzzer target: arbitrary bytes as a SysEx bank file, read, written back
// as user-voice messages and read again (see CheckSysexRoundTrip). Any failed
// check aborts, so that libFuzzer keeps the input.
#include "InputLimit.h"
#include "SysexRoundTrip.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    an1x::fuzz::LimitInputs(argc, argv, an1x::fuzz::kSysexInputLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = an1x::fuzz::CheckSysexRoundTrip({data, size});
    if (!failure.empty()) {
        std::fprintf(stderr, "SysEx round trip: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
