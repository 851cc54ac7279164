/*
 * Supplies the fuzzer's starting command lines. A fixed table gives each line a name and its
 * separate words; MakeSeedCommandLines walks the table in order and has JoinWords turn each word
 * list into the bytes of one seed. The name travels with the seed and later becomes its file name.
 * Nothing is parsed here, so a changed option or range has to be followed by hand in the table.
 */
#include "SeedCommandLines.h"

#include "CommandLineCheck.h"

#include <string>

namespace an1x::fuzz {
namespace {

struct Line {
    // Must be unique in the table and usable as a file name: the seed writer opens each file with
    // truncation, so a second seed of the same name would replace the first.
    const char* name;
    // Starts at the command, with no program name before it. Empty strings count as words:
    // "empty-words" holds three words, two of them empty.
    std::vector<std::string> words;
};

const std::vector<Line>& Lines() {
    // Limits come as neighbours, one value inside and one just outside: device 16 and 17, position
    // 128 and 129, and seed 18446744073709551615, which is 2^64 - 1 and the most 64 bits hold,
    // against the same number plus one. When a limit moves, both entries have to move with it.
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Line> lines{
        {"list", {"list", "bank.an1"}},
        {"info", {"info", "bank.an1"}},
        {"classic", {"classic", "a.an1", "1", "b.an1", "128", "-o", "out.an1"}},
        {"classic-options",
         {"classic", "a.an1", "17", "b.an1", "3", "--no-pitch", "--seed", "0", "-o", "-"}},
        {"chemical",
         {"chemical", "a.an1", "b.an1", "-o", "out.an1", "--disperse1", "1", "--disperse2", "128",
          "--seed", "18446744073709551615"}},
        {"syx", {"syx", "bank.an1", "-o", "out.syx", "--device", "16", "--slot", "128"}},
        {"syx-first", {"syx", "bank.an1", "--device", "1", "--slot", "1", "-o", "out.syx"}},
        {"help", {"--help"}},
        {"empty-words", {"list", "", ""}},
        {"missing-value", {"classic", "a.an1", "1", "b.an1", "2", "-o"}},
        {"unknown-option", {"chemical", "a.an1", "b.an1", "--pitch"}},
        {"seed-too-large", {"classic", "--seed", "18446744073709551616"}},
        {"seed-negative", {"classic", "--seed", "-1"}},
        {"position-zero", {"chemical", "--disperse1", "0"}},
        {"position-too-large", {"chemical", "--disperse2", "129"}},
        {"position-not-a-number", {"syx", "--slot", "1x"}},
        {"device-zero", {"syx", "--device", "0"}},
        {"device-too-large", {"syx", "--device", "17"}},
        {"steered",
         {"classic", "a.an1", "1", "b.an1", "2", "--keep", "seq,name,name", "--amount", "37", "-o",
          "out.an1"}},
        {"keep-empty-item", {"chemical", "a.an1", "b.an1", "--keep", "scene1,", "-o", "out.an1"}},
        {"amount-too-large", {"classic", "--amount", "101"}},
        {"whole-groups",
         {"chemical", "a.an1", "b.an1", "--whole", "--keep", "osc,filter-eg,scene2", "-o",
          "out.an1"}},
        {"keep-section-as-group", {"classic", "--keep", "name,lfo,matrix,arp"}},
        {"mutate",
         {"mutate", "a.an1", "7", "--strength", "gentle", "--rate", "0", "--depth", "100", "-o",
          "out.an1"}},
        {"strength-unknown", {"mutate", "--strength", "Wild"}},
        {"show-diff", {"show", "a.an1", "1", "--diff", "b.an1", "128"}},
        {"check", {"check", "a.an1", "b.syx", "c.an1"}},
        {"convert", {"convert", "in.syx", "-o", "out.an1"}},
        {"ports", {"ports"}},
        {"receive",
         {"receive", "-o", "synth.syx", "--in", "UM", "--out", "One", "--timeout", "60000"}},
        {"send", {"send", "bank.an1", "--port", "UM-ONE", "--slot", "3", "--pause", "0"}},
        {"pause-too-long", {"send", "bank.an1", "--port", "x", "--pause", "1001"}},
        {"version", {"--version"}},
        {"help-command", {"help", "mutate"}},
        {"command-help", {"classic", "--seed", "--help", "--help"}},
        {"foreign-option", {"list", "bank.an1", "--seed", "3"}},
        {"repeated-option", {"chemical", "a.an1", "b.an1", "-o", "x.an1", "-o", "y.an1"}},
        {"end-of-options",
         {"classic", "-o", "out.an1", "--", "-a.an1", "1", "-", "2", "--no-pitch"}},
        {"standard-streams", {"convert", "-", "-o", "-"}},
        {"option-equals", {"mutate", "a.an1", "3", "--seed=7", "--keep=osc,seq", "-o", "o.an1"}},
        {"flag-equals", {"mutate", "a.an1", "3", "--no-pitch=1", "-o", "o.an1"}},
    };
    return lines;
}

} // namespace

std::vector<Seed> MakeSeedCommandLines() {
    std::vector<Seed> seeds;
    for (const Line& line : Lines())
        seeds.push_back({line.name, JoinWords(line.words)});
    return seeds;
}

} // namespace an1x::fuzz
