#pragma once

#include "cli/Declarations.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace an1x::cli {

// One call of a command whose words the parser has checked: the operands in
// order and the options given, each with the text of its value. The values
// are read through their declarations, which accepted them all.
class ParsedCall {
public:
    explicit ParsedCall(const CommandSpec& command) : command_(&command) {}

    const CommandSpec& Command() const { return *command_; }

    template <typename T> std::optional<T> Get(const Option<T>& option) const {
        const std::string* text = OptionText(option.name);
        return text ? option.type.read(*text) : std::nullopt;
    }
    template <typename T> T Get(const Option<T>& option, const T& fallback) const {
        return Get(option).value_or(fallback);
    }
    bool Has(const Flag& flag) const { return OptionText(flag.name) != nullptr; }
    template <typename T> std::optional<T> Get(const Operand<T>& operand) const {
        const std::string* text = OperandText(operand.name);
        return text ? operand.type.read(*text) : std::nullopt;
    }
    // The texts of a repeated operand, from its place on.
    std::vector<std::string> All(std::string_view operand) const;

    // The text of an option given (empty for a flag), or null.
    const std::string* OptionText(std::string_view name) const;
    // The text of a declared operand given, or null.
    const std::string* OperandText(std::string_view name) const;
    const std::vector<std::string>& Operands() const { return operands_; }

    void SetOption(std::string_view name, std::string text);
    void AddOperand(std::string text);

private:
    // Where `name` stands among the declared operands; nothing when it is none.
    std::optional<std::size_t> OperandIndex(std::string_view name) const;

    const CommandSpec* command_;
    std::map<std::string, std::string, std::less<>> options_;
    std::vector<std::string> operands_;
};

} // namespace an1x::cli
