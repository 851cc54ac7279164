#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace an1x::cli {

std::string StandardOutputBuffer::Failure() const {
    if (!failed_)
        return {};
    return error_ != 0 ? std::generic_category().message(error_)
                       : "cannot write to standard output";
}

void StandardOutputBuffer::Failed() {
#ifdef _WIN32
    // A reader that has gone (`show ... | more` quit early) ends the program
    // there and then, without a word, as the signal for it does elsewhere.
    // Windows says so as "the pipe is being closed", Wine as "no process is
    // on the other end".
    if (const DWORD code = GetLastError();
        code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE || code == ERROR_PIPE_NOT_CONNECTED)
        std::_Exit(kExitReaderGone);
#endif
    if (!std::exchange(failed_, true))
        error_ = errno;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    errno = 0;
    if (std::fputc(traits_type::to_char_type(c), file_) == EOF) {
        Failed();
        return traits_type::eof();
    }
    return c;
}

std::streamsize StandardOutputBuffer::xsputn(const char* text, std::streamsize count) {
    errno = 0;
    const std::size_t written = std::fwrite(text, 1, static_cast<std::size_t>(count), file_);
    if (written < static_cast<std::size_t>(count))
        Failed();
    return static_cast<std::streamsize>(written);
}

int StandardOutputBuffer::sync() {
    errno = 0;
    if (std::fflush(file_) != 0) {
        Failed();
        return -1;
    }
    return 0;
}

} // namespace an1x::cli
