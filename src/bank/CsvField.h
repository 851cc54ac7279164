#pragma once

#include <string>
#include <string_view>

namespace an1x {

// A field as CSV (RFC 4180) has it: quoted, its quotes doubled, where it
// holds a comma, a quote or a line end; as it stands otherwise. Every CSV
// file the programs write quotes its fields by this one rule.
std::string CsvField(std::string_view text);

} // namespace an1x
