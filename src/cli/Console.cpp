/*
 * Reads standard input once and keeps it, and turns a failed write to standard output into words
 * for the caller. WriteBinary and FinishOutput share outFailureTold_, so a failure that either has
 * told is not told again by FinishOutput.
 */
#include "cli/Console.h"

#include <utility>

namespace an1x::cli {
namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 16;

} // namespace

std::string Console::StandardInput(std::size_t limit, const std::vector<std::uint8_t>*& bytes) {
    // Filled before reading, so an empty or failed read also counts as done: a later call gets the
    // same bytes and problem, whatever its limit.
    if (!input_) {
        input_.emplace();
        // One byte past the limit tells that there is more.
        while (input_->size() <= limit && in_) {
            const std::size_t had = input_->size();
            input_->resize(had + kReadChunk);
            in_.read(reinterpret_cast<char*>(input_->data() + had),
                     static_cast<std::streamsize>(kReadChunk));
            // The last read may fill only part of the chunk; this cuts off the rest.
            input_->resize(had + static_cast<std::size_t>(in_.gcount()));
        }
        if (in_.bad())
            inputProblem_ = "cannot read standard input";
    }
    bytes = &*input_;
    return inputProblem_;
}

std::string Console::WriteBinary(const std::vector<std::uint8_t>& bytes) {
    // Text still buffered has to leave before the switch changes how line ends are written.
    out_.flush();
    if (toBinary_)
        std::exchange(toBinary_, nullptr)();
    out_.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    out_.flush();
    if (out_)
        return {};
    outFailureTold_ = true;
    return OutFailure();
}

std::string Console::FinishOutput() {
    out_.flush();
    if (out_ || std::exchange(outFailureTold_, true))
        return {};
    return OutFailure();
}

std::string Console::OutFailure() {
    std::string reason = outFailure_ ? outFailure_() : std::string();
    return reason.empty() ? "cannot write to standard output" : reason;
}

} // namespace an1x::cli
