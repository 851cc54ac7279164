#include "cli/BreedTool.h"
#include "cli/StandardOutput.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>

namespace {

// Runs the call on the program's own standard streams. Standard output goes
// through a buffer that keeps why a write failed.
int RunOnStandardStreams(const std::vector<std::string>& args, bool outIsTerminal,
                         const std::filesystem::path& inputFile,
                         const std::filesystem::path& outputFile,
                         std::function<void()> toBinary = nullptr) {
    an1x::cli::StandardOutputBuffer buffer(stdout);
    std::ostream out(&buffer);
    an1x::cli::Console console(std::cin, out, std::cerr, outIsTerminal);
    console.SetOutputFailureReason([&buffer] { return buffer.Failure(); });
    console.SetInputFile(inputFile);
    console.SetOutputFile(outputFile);
    if (toBinary)
        console.SetBinaryOutputSwitch(std::move(toBinary));
    return an1x::cli::RunBreedTool(args, console);
}

} // namespace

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

// The file a standard stream was redirected to or from, by the path the
// system gives its handle; nothing for a console or a pipe.
std::filesystem::path StandardStreamFile(DWORD stream) {
    const HANDLE input = GetStdHandle(stream);
    if (input == nullptr || input == INVALID_HANDLE_VALUE || GetFileType(input) != FILE_TYPE_DISK)
        return {};
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD size =
            GetFinalPathNameByHandleW(input, path.data(), static_cast<DWORD>(path.size()), 0);
        if (size == 0)
            return {};
        if (size < path.size()) {
            path.resize(size);
            return path;
        }
        path.resize(size);
    }
    return {};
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
    // A bank read from standard input or written to standard output is
    // bytes, not text: no "\r\n" in place of "\n", and no end at the first
    // 0x1A.
    _setmode(_fileno(stdin), _O_BINARY);
    const int code = RunOnStandardStreams(
        args, _isatty(_fileno(stdout)) != 0, StandardStreamFile(STD_INPUT_HANDLE),
        StandardStreamFile(STD_OUTPUT_HANDLE), [] { _setmode(_fileno(stdout), _O_BINARY); });
    if (consoleCodePage != 0)
        SetConsoleOutputCP(consoleCodePage);
    return code;
}
#else
#include <unistd.h>

// The system names the files behind standard input and output /dev/stdin
// and /dev/stdout.
int main(int argc, char** argv) {
    return RunOnStandardStreams({argv + 1, argv + argc}, isatty(STDOUT_FILENO) != 0, "/dev/stdin",
                                "/dev/stdout");
}
#endif
