#pragma once

#include <cstdio>
#include <streambuf>
#include <string>

namespace an1x::cli {

// The stream buffer of standard output: it writes through the C library's
// stream `file` as std::cout does, and keeps the system's words for the first
// write that failed, which an ostream forgets.
//
// On Windows a write to a pipe whose reader has gone ends the program at
// once, quietly, with kExitReaderGone, as SIGPIPE ends it elsewhere.
class StandardOutputBuffer : public std::streambuf {
public:
    static constexpr int kExitReaderGone = 1;

    explicit StandardOutputBuffer(std::FILE* file) : file_(file) {}

    // Why a write or flush failed, in the system's words; empty while none
    // has.
    [[nodiscard]] std::string Failure() const;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void Failed();

    std::FILE* file_;
    bool failed_ = false;
    int error_ = 0;
};

} // namespace an1x::cli
