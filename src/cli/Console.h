#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace an1x::cli {

// What one call of an1x-breed reads from and writes to: standard input,
// standard output and standard error, or the streams a test gives.
class Console {
public:
    Console(std::istream& in, std::ostream& out, std::ostream& err, bool outIsTerminal = false)
        : in_(in), out_(out), err_(err), outIsTerminal_(outIsTerminal) {}

    std::ostream& Out() { return out_; }
    std::ostream& Err() { return err_; }
    // Whether standard output is a terminal, which no bank is written to.
    bool OutIsTerminal() const { return outIsTerminal_; }

    // A path that leads to the file behind standard input, where the system
    // gives one (a redirection from a file gives its own), for telling
    // whether an OUT is that file; empty when there is none to tell.
    const std::filesystem::path& InputFile() const { return inputFile_; }
    void SetInputFile(std::filesystem::path file) { inputFile_ = std::move(file); }
    // The same for the file behind standard output, for telling whether
    // "-o -" writes into an input.
    const std::filesystem::path& OutputFile() const { return outputFile_; }
    void SetOutputFile(std::filesystem::path file) { outputFile_ = std::move(file); }

    // Standard input's bytes, read whole the first time they are asked for,
    // so that "-" named twice gives the same bytes twice, but never more
    // than one past `limit`: that many says there is more, which is not
    // read. Returns an empty string, or why they cannot be read.
    [[nodiscard]] std::string StandardInput(std::size_t limit,
                                            const std::vector<std::uint8_t>*& bytes);

    // Writes bytes that are no text to standard output, all or, failing,
    // as many as went. Returns an empty string, or why they did not all go.
    [[nodiscard]] std::string WriteBinary(const std::vector<std::uint8_t>& bytes);

    // Flushes standard output once a call is done. Returns an empty string,
    // or why not all that was written to it went (a full disk, a closed
    // pipe), unless WriteBinary has said so already.
    [[nodiscard]] std::string FinishOutput();

    // Gives the words for a failed write to standard output, where the
    // stream can tell more than that it failed.
    void SetOutputFailureReason(std::function<std::string()> reason) {
        outFailure_ = std::move(reason);
    }

    // Called once before the first binary write: where the system would
    // otherwise turn "\n" into "\r\n", it stops doing so.
    void SetBinaryOutputSwitch(std::function<void()> toBinary) { toBinary_ = std::move(toBinary); }

private:
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    bool outIsTerminal_;
    std::filesystem::path inputFile_;
    std::filesystem::path outputFile_;
    std::optional<std::vector<std::uint8_t>> input_;
    std::string inputProblem_;
    std::function<void()> toBinary_;
    std::function<std::string()> outFailure_;
    bool outFailureTold_ = false;

    [[nodiscard]] std::string OutFailure();
};

} // namespace an1x::cli
