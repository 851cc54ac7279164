#include "cli/BreedTool.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

} // namespace

// Windows hands main its arguments in the system's code page, which holds few
// of the world's file names; the wide-character ones hold them all. The tool
// writes paths back in UTF-8, which a console shows as such only while its
// code page is UTF-8: it is so for the run and set back afterwards.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8(argv[i]));
    const UINT consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
    const int code = an1x::cli::RunBreedTool(args, std::cout, std::cerr);
    if (consoleCodePage != 0)
        SetConsoleOutputCP(consoleCodePage);
    return code;
}
#else
int main(int argc, char** argv) {
    return an1x::cli::RunBreedTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
#endif
