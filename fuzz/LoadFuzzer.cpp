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

// Files go to memory where the system offers it: Save flushes every file to
// disk. The folder goes when the fuzzer ends normally.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        const fs::path shared = "/dev/shm";
        const fs::path base = fs::is_directory(shared, error) ? shared : fs::temp_directory_path();
        path_ = base / ("an1x-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    const std::string failure = an1x::fuzz::CheckBankRoundTrip({data, size}, folder.Path());
    if (!failure.empty()) {
        std::fprintf(stderr, "bank round trip: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
