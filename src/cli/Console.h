#pragma once

#include <cstdint>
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

    // Standard input's bytes, read whole the first time they are asked for,
    // so that "-" named twice gives the same bytes twice. Returns an empty
    // string, or why they cannot be read: more than `limit` bytes, or a
    // failed read.
    [[nodiscard]] std::string StandardInput(std::size_t limit,
                                            const std::vector<std::uint8_t>*& bytes);

    // Writes bytes that are no text to standard output, all or, failing,
    // as many as went. Returns an empty string, or why they did not all go.
    [[nodiscard]] std::string WriteBinary(const std::vector<std::uint8_t>& bytes);

    // Called once before the first binary write: where the system would
    // otherwise turn "\n" into "\r\n", it stops doing so.
    void SetBinaryOutputSwitch(std::function<void()> toBinary) { toBinary_ = std::move(toBinary); }

private:
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    bool outIsTerminal_;
    std::optional<std::vector<std::uint8_t>> input_;
    std::string inputProblem_;
    std::function<void()> toBinary_;
};

} // namespace an1x::cli
