// libFuzzer target: arbitrary bytes as a bank file, through Load, Save and
// Load again (see CheckBankRoundTrip). Any failed check aborts, so that
// libFuzzer keeps the input.
#include "BankRoundTrip.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Files go to memory where the system offers it: Save flushes every file to disk.
fs::path ScratchFolder() {
    std::error_code error;
    const fs::path shared = "/dev/shm";
    const fs::path base = fs::is_directory(shared, error) ? shared : fs::temp_directory_path();
    fs::path folder = base / ("an1x-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = ScratchFolder();
    const std::string failure = an1x::fuzz::CheckBankRoundTrip({data, size}, folder);
    if (!failure.empty()) {
        std::fprintf(stderr, "bank round trip: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
