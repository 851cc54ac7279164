// Writes the seeds of every fuzz target into a folder of its own below the
// folder named on the command line.
#include "SeedBanks.h"
#include "SeedCommandLines.h"
#include "SeedSysexFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Files of the same name are overwritten and others in the folder stay, so seeds since renamed
// remain under their old names.
bool WriteSeeds(const std::filesystem::path& folder, const std::vector<an1x::fuzz::Seed>& seeds) {
    std::filesystem::create_directories(folder);
    for (const an1x::fuzz::Seed& seed : seeds) {
        // Binary mode keeps Windows from turning 0x0A into two bytes. If opening fails, the write
        // does nothing and the test below reports it.
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "an1x-fuzz-seeds: cannot write %s\n", seed.name.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: an1x-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // && stops at the first folder that fails: later seeds are not even made, while files already
    // written stay.
    const bool written = WriteSeeds(folder / "bank", an1x::fuzz::MakeSeedBanks()) &&
                         WriteSeeds(folder / "command-line", an1x::fuzz::MakeSeedCommandLines()) &&
                         WriteSeeds(folder / "sysex", an1x::fuzz::MakeSeedSysexFiles());
    return written ? 0 : 1;
}
