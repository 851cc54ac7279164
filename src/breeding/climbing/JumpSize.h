#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace an1x {

// How far a climbing round strays from its picks: every block's mutation,
// and a constriction's, scaled at once, so that a user who hears only tiny
// changes, or only wild ones, fixes it in one step.
enum class JumpSize : std::uint8_t { Smaller, Normal, Bigger, MuchBigger };

inline constexpr std::array<JumpSize, 4> kJumpSizes = {JumpSize::Smaller, JumpSize::Normal,
                                                       JumpSize::Bigger, JumpSize::MuchBigger};

// The scale in percent: Normal is 100, the rounds climbing always bred.
int JumpPercent(JumpSize jump);

// A mutation of `percent` scaled by the jump, 1 to 100; 0 stays 0.
int Scaled(int percent, JumpSize jump);

// The command-line names: smaller, normal, bigger, much-bigger; read in any
// case.
std::string_view JumpName(JumpSize jump);
[[nodiscard]] std::optional<JumpSize> ParseJumpName(std::string_view name);

// The menu's words: "Smaller jumps", "Normal", "Bigger jumps", "Much bigger".
std::string_view JumpLabel(JumpSize jump);

} // namespace an1x
