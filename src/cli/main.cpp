#include "cli/BreedTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return an1x::cli::RunBreedTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
