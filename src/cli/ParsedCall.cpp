/*
 * Stores a call's words as text and finds them again by name. Options are looked up directly in a
 * map; operands are kept in the order given, and a name is first turned into its place among the
 * command's declared operands.
 */
#include "cli/ParsedCall.h"

namespace an1x::cli {

std::optional<std::size_t> ParsedCall::OperandIndex(std::string_view name) const {
    const std::vector<OperandEntry>& declared = command_->operands;
    for (std::size_t i = 0; i < declared.size(); ++i)
        if (declared[i].argument.name == name)
            return i;
    return std::nullopt;
}

std::vector<std::string> ParsedCall::All(std::string_view operand) const {
    const std::optional<std::size_t> index = OperandIndex(operand);
    // A declared operand may not have been given: for show with only BANK and POS, BANK2 has index
    // 2 while two texts are stored.
    if (!index || *index >= operands_.size())
        return {};
    // Takes everything to the end, so a repeated operand has to be the last one declared.
    return {operands_.begin() + static_cast<std::ptrdiff_t>(*index), operands_.end()};
}

const std::string* ParsedCall::OptionText(std::string_view name) const {
    const auto found = options_.find(name);
    return found == options_.end() ? nullptr : &found->second;
}

const std::string* ParsedCall::OperandText(std::string_view name) const {
    const std::optional<std::size_t> index = OperandIndex(name);
    if (!index || *index >= operands_.size())
        return nullptr;
    return &operands_[*index];
}

void ParsedCall::SetOption(std::string_view name, std::string text) {
    // An option set twice keeps the later text.
    options_.insert_or_assign(std::string(name), std::move(text));
}

void ParsedCall::AddOperand(std::string text) {
    operands_.push_back(std::move(text));
}

} // namespace an1x::cli
