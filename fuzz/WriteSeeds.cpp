// Writes the seed banks into the folder named on the command line.
#include "SeedBanks.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: an1x-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const an1x::fuzz::SeedBank& seed : an1x::fuzz::MakeSeedBanks()) {
        std::ofstream out(folder / (seed.name + ".an1"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "an1x-fuzz-seeds: cannot write %s\n", seed.name.c_str());
            return 1;
        }
    }
    return 0;
}
