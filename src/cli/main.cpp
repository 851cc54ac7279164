#include "cli/BreedTool.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

// A bank read from standard input or written to standard output is bytes,
// not text: no "\r\n" in place of "\n", and no end at the first 0x1A.
an1x::cli::Console StandardConsole() {
    _setmode(_fileno(stdin), _O_BINARY);
    an1x::cli::Console console(std::cin, std::cout, std::cerr, _isatty(_fileno(stdout)) != 0);
    console.SetBinaryOutputSwitch([] { _setmode(_fileno(stdout), _O_BINARY); });
    return console;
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
    an1x::cli::Console console = StandardConsole();
    const int code = an1x::cli::RunBreedTool(args, console);
    if (consoleCodePage != 0)
        SetConsoleOutputCP(consoleCodePage);
    return code;
}
#else
#include <unistd.h>

int main(int argc, char** argv) {
    an1x::cli::Console console(std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) != 0);
    return an1x::cli::RunBreedTool({argv + 1, argv + argc}, console);
}
#endif
