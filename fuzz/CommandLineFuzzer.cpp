// libFuzzer target: arbitrary words through an1x-breed's argument parser
// (see CheckCommandLine). Any failed check aborts, so that libFuzzer keeps
// the input.
#include "CommandLineCheck.h"
#include "InputLimit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    an1x::fuzz::LimitInputs(argc, argv, an1x::fuzz::kCommandLineInputLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = an1x::fuzz::CheckCommandLine({data, size});
    if (!failure.empty()) {
        std::fprintf(stderr, "command line: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
