/*
 * Runs the an1x-breed command line inside the test process and checks what a caller would see: the
 * exit code, standard output, standard error and the files written. Before a test body runs, the
 * fixture builds its banks in a temporary folder; Run then passes arguments and input bytes to
 * RunBreedTool through a Console made on string streams. Run empties both output streams first, so
 * a test must copy any text it wants to compare later before it calls Run again. Many checks
 * compare two routes to one result, such as a file against a pipe, and so need no stored reference
 * data.
 */
#include "BankFixtures.h"
#include "SysexFixtures.h"
#include "Version.h"
#include "bank/CAN1xEditDoc.h"
#include "cli/BreedTool.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "sysex/OpenedBankFile.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace an1x::cli {
namespace {

using test::Bytes;
using test::WithoutForeignNotices;

// getline drops the newline and gives no extra entry for one that ends the text, so "a\nb\n" and
// "a\nb" both give two lines and an empty text gives none. The tests count the lines of a message
// on this basis.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Without a newline, find returns npos and substr then gives the whole text.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The conventions of the command line itself, whatever the command: its
// options, its help, its errors, and "-" for standard input and output.
class CommandLine : public testing::Test {
protected:
    // Two banks of sounds that SysEx can carry, one of them also as "-odd.an1".
    void SetUp() override {
        // This bank serves only as a frame: both banks below are loaded from it and have all 128
        // sounds replaced. A fatal failure in SetUp makes GoogleTest skip the test body, so no
        // test runs on half-built banks.
        test::WriteBytes(dir.File("frame.an1"), test::MakeBankFile(128, true, 3));
        // The flavour is the first voice number of a bank: one.an1 gets voices 2 to 129 and
        // two.an1 gets 40 to 167. The same slot thus has a different voice number in each bank,
        // for example 2 and 40 in slot 0.
        for (const auto& [name, flavour] : {std::pair{"one.an1", 2u}, std::pair{"two.an1", 40u}}) {
            auto bank = std::make_unique<CAN1xEditDoc>();
            std::string reason;
            ASSERT_EQ(bank->Load(dir.File("frame.an1"), reason), 1);
            for (int slot = 0; slot < 128; ++slot) {
                // A sound and its supplement come from the same voice and are stored under the
                // same slot, so the two parts stay matched.
                const sysex::Voice voice = test::MakeVoice(flavour + static_cast<unsigned>(slot));
                bank->Sound(slot) = voice.sound;
                bank->Supplement(slot) = voice.supplement;
            }
            // Copies the ten letters without the terminating zero, over the start of the first
            // sound in both banks. The piping test later looks for this name at list position 1,
            // which is slot 0 here.
            std::memcpy(bank->Sound(0).data(), "Glass Bell", 10);
            ASSERT_EQ(bank->Save(dir.File(name), reason), 1);
        }
        // With the frame gone, the folder holds exactly one.an1, two.an1 and -odd.an1; the usage
        // error test counts on these three entries.
        std::filesystem::remove(dir.File("frame.an1"));
        std::filesystem::copy_file(dir.File("one.an1"), dir.File("-odd.an1"));
    }

    // Runs with `input` on standard input; standard output a terminal when
    // `terminal`.
    int Run(const std::vector<std::string>& args, const Bytes& input = {}, bool terminal = false) {
        // Built from the iterator range, so zero bytes in a binary bank reach the tool like any
        // others.
        std::istringstream in(std::string(input.begin(), input.end()));
        // Clearing both streams here means that an expectation of empty output speaks of this call
        // alone and not of an earlier one.
        out.str({});
        err.str({});
        // Each call gets a new Console, so nothing a Console holds, such as input already read,
        // passes from one Run to the next.
        Console console(in, out, err, terminal);
        return RunBreedTool(args, console);
    }

    // Gives the full path as a string, the form in which arguments are passed. Such a path does
    // not begin with a dash, which is why the test of "-odd.an1" has to change folder instead.
    std::string File(const std::string& name) const { return dir.File(name).string(); }
    // For binary output: the bytes are taken by the string's length, so zeros inside a bank or a
    // SysEx file do not cut it short.
    Bytes Output() const {
        const std::string text = out.str();
        return {text.begin(), text.end()};
    }

    test::TempDir dir;
    // Holds the standard output of the latest Run only; err does the same for standard error.
    std::ostringstream out;
    std::ostringstream err;
};

// Each usage error says what is wrong on one line and where the help is on
// the next, exits with 2 and writes nothing.
TEST_F(CommandLine, usageErrorsSayWhatIsWrongAndWhereTheHelpIs) {
    const std::string one = File("one.an1");
    const struct {
        // The arguments as the shell would pass them, without the program's name. An empty list
        // stands for a call with no command.
        std::vector<std::string> args;
        // The whole first line after "an1x-breed: ", compared exactly. Adding a command therefore
        // means changing each problem below that lists the commands.
        std::string problem;
        // The help call that the second line must suggest. Until a command is recognised this is
        // the general help; after that it is the command's own, so "breed" leads to "an1x-breed
        // --help" but "list" without a bank leads to "an1x-breed list --help".
        std::string help;
    } cases[] = {
        {{}, "no command given", "an1x-breed --help"},
        {{"breed"},
         "\"breed\" is not a command; the commands are list, info, show, check, "
         "classic, chemical, mutate, climb, constrict, syx, convert, ports, receive, send, "
         "audio-ports, record, match and help",
         "an1x-breed --help"},
        {{"--seed", "3", "list", one},
         "--seed comes after a command; the commands are list, "
         "info, show, check, classic, chemical, mutate, climb, constrict, syx, "
         "convert, ports, receive, send, audio-ports, record, match and help",
         "an1x-breed --help"},
        {{"--seed=3", "list", one},
         "--seed=3 comes after a command; the commands are list, "
         "info, show, check, classic, chemical, mutate, climb, constrict, syx, "
         "convert, ports, receive, send, audio-ports, record, match and help",
         "an1x-breed --help"},
        {{"-V"},
         "-V is not an option; --version prints the version and --help the commands",
         "an1x-breed --help"},
        {{"-v", "list", one},
         "-v is not an option; --version prints the version and --help the commands",
         "an1x-breed --help"},
        {{"--verbose"},
         "--verbose is not an option; --version prints the version and --help the commands",
         "an1x-breed --help"},
        {{"--help", "list"}, "--help comes alone or after a command", "an1x-breed --help"},
        {{"--version", "list"}, "--version comes alone", "an1x-breed --help"},
        {{"list", one, "--seed", "3"}, "--seed is not an option of list", "an1x-breed list --help"},
        {{"info", one, "--no-pitch"},
         "--no-pitch is not an option of info",
         "an1x-breed info --help"},
        {{"classic", one, "1", one, "2", "-o", "x.an1", "--disperse1", "3"},
         "--disperse1 is not an option of classic",
         "an1x-breed classic --help"},
        {{"chemical", one, one, "--keep", "name", "--keep", "seq", "-o", "x.an1"},
         "--keep is given more than once",
         "an1x-breed chemical --help"},
        {{"chemical", one, one, "-o", "x.an1", "-o", "y.an1"},
         "-o is given more than once",
         "an1x-breed chemical --help"},
        {{"mutate", one, "1", "-o", "x.an1", "--no-pitch", "--no-pitch"},
         "--no-pitch is given more than once",
         "an1x-breed mutate --help"},
        {{"mutate", one, "1", "-o", "x.an1", "--no-pitch=yes"},
         "--no-pitch takes no value",
         "an1x-breed mutate --help"},
        {{"mutate", one, "1", "-o", "x.an1", "--seed"},
         "--seed needs a value: a number from 0 to 18446744073709551615",
         "an1x-breed mutate --help"},
        {{"mutate", one, "1", "-o", "x.an1", "--seed=-1"},
         "--seed takes a number from 0 to 18446744073709551615, not \"-1\"",
         "an1x-breed mutate --help"},
        {{"mutate", one, "1", "-o", "x.an1", "--strength", "mild"},
         "--strength takes gentle, medium or wild, not \"mild\"",
         "an1x-breed mutate --help"},
        {{"chemical", one, one, "-o", "x.an1", "--keep", "osc,Filtre,seq"},
         "--keep: no group or section named Filtre",
         "an1x-breed chemical --help"},
        {{"mutate", one, "1", "-o", "x.an1", "--keep=osc,,seq"},
         "--keep: an empty name in \"osc,,seq\"",
         "an1x-breed mutate --help"},
        {{"classic", one, "1", one, "2", "-o", "x.an1", "--keep="},
         "--keep: the list is empty",
         "an1x-breed classic --help"},
        {{"mutate", one, "1", "-o", "x.an1", "--lock", "Scene 1 VCF Cutoff,VCF Cutoff"},
         "--lock: no parameter named \"VCF Cutoff\"",
         "an1x-breed mutate --help"},
        {{"climb", one, "--picks", "1", "-o", "x.an1", "--lock=Tempo,,Seq Swing"},
         "--lock: an empty name in \"Tempo,,Seq Swing\"",
         "an1x-breed climb --help"},
        {{"list"}, "list takes BANK; no operands were given", "an1x-breed list --help"},
        {{"list", one, one}, "list takes BANK; 2 operands were given", "an1x-breed list --help"},
        {{"classic", one, "1", "-o", "x.an1"},
         "classic takes BANK1 POS1 BANK2 POS2; 2 operands were given",
         "an1x-breed classic --help"},
        {{"ports", "x"}, "ports takes no operands; 1 operand was given", "an1x-breed ports --help"},
        {{"check"}, "check takes BANK...; no operands were given", "an1x-breed check --help"},
        {{"show", one, "0"},
         "POS must be a list position from 1 to 128, not \"0\"",
         "an1x-breed show --help"},
        {{"classic", one, "1", one, "2"}, "classic needs -o OUT", "an1x-breed classic --help"},
        {{"help", "breed"},
         "COMMAND must be one of list, info, show, check, classic, chemical, mutate, climb, "
         "constrict, syx, "
         "convert, ports, receive, send, audio-ports, record, match or help, not \"breed\"",
         "an1x-breed help --help"},
        {{"list", "--", "a", "b"},
         "list takes BANK; 2 operands were given",
         "an1x-breed list --help"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), kExitUsage) << testing::PrintToString(c.args);
        const std::vector<std::string> lines = Lines(err.str());
        // Fatal, because the next checks index both lines and would read past the end of a shorter
        // vector.
        ASSERT_EQ(lines.size(), 2u) << err.str();
        EXPECT_EQ(lines[0], "an1x-breed: " + c.problem);
        // rfind with position 0 can match only at the start, so this tests for a prefix. The words
        // after " for " are left open.
        EXPECT_EQ(lines[1].rfind("Try \"" + c.help + "\" for ", 0), 0u) << lines[1];
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(dir.Entries().size(), 3u) << "nothing was written";
}

// --help and -h ask for a command's help wherever options are read, even
// after a mistake, but not as an option's value or after "--".
TEST_F(CommandLine, helpAndVersionPrintToStandardOutput) {
    // Goes through the tool's own command table, so a command added there is checked here without
    // a change to this test.
    for (const CommandSpec& command : Commands()) {
        const std::string name(command.name);
        const std::string usage = "usage: an1x-breed " + name;
        // Only the first list names its type; the loop deduces the element type from it and the
        // other braces convert to that. The last form puts a stray option before --help and an
        // operand after it, and must still succeed with nothing on standard error.
        for (const std::vector<std::string>& args : {std::vector<std::string>{name, "--help"},
                                                     {name, "-h"},
                                                     {"help", name},
                                                     {name, "--whole", "--help", "x"}}) {
            ASSERT_EQ(Run(args), kExitSuccess) << testing::PrintToString(args);
            EXPECT_EQ(FirstLine(out.str()).rfind(usage, 0), 0u) << out.str();
            EXPECT_EQ(err.str(), "");
        }
        // Standard output still holds the help from the last of the four forms, so the width is
        // measured once for each command.
        for (const std::string& line : Lines(out.str()))
            EXPECT_LE(line.size(), kHelpWidth) << line;
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
        ASSERT_EQ(Run(args), kExitSuccess);
        EXPECT_EQ(FirstLine(out.str()), "usage: an1x-breed COMMAND [OPERAND | OPTION]...");
        // The leading newline and two spaces tie the match to the start of a line, so a mention of
        // classic in running text would not satisfy it.
        EXPECT_NE(out.str().find("\n  an1x-breed classic BANK1 POS1 BANK2 POS2 -o OUT"),
                  std::string::npos);
        for (const std::string& line : Lines(out.str()))
            EXPECT_LE(line.size(), kHelpWidth) << line;
    }
    ASSERT_EQ(Run({"--version"}), kExitSuccess);
    EXPECT_EQ(out.str(), std::string("an1x-breed ") + kProjectVersion + "\n");

    // A value that reads "--help" is a value; after "--" it is an operand.
    EXPECT_EQ(Run({"receive", "-o", File("x.an1"), "--in", "--help"}), kExitUsage);
    EXPECT_EQ(FirstLine(err.str()).rfind("an1x-breed: receive needs --port TEXT", 0), 0u);
    // A file error rather than a usage error shows that the word got past option parsing and was
    // tried as a file name.
    EXPECT_EQ(Run({"list", "--", "--help"}), kExitFileError);
    EXPECT_EQ(FirstLine(err.str()), "an1x-breed: --help: Error Opening File (No such file or "
                                    "directory)");
}

TEST_F(CommandLine, doubleDashEndsTheOptionsAndEqualsGivesAValue) {
    // The listing of one.an1 is the reference for "-odd.an1", which SetUp made as a copy of it.
    ASSERT_EQ(Run({"list", File("one.an1")}), kExitSuccess);
    const std::string listed = out.str();
    // The file "-odd.an1" in the current folder.
    const auto here = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it has to be put back. The checks until
    // then are EXPECT, not ASSERT, since a fatal failure would return before the folder is
    // restored.
    std::filesystem::current_path(dir.Path());
    EXPECT_EQ(Run({"list", "--", "-odd.an1"}), kExitSuccess) << err.str();
    EXPECT_EQ(out.str(), listed);
    // Without "--" the leading dash makes the same word an option, and list refuses it although
    // the file exists.
    EXPECT_EQ(Run({"list", "-odd.an1"}), kExitUsage);
    std::filesystem::current_path(here);

    // The three calls share seed 7, the same parents and the same kept groups, so their files may
    // differ only through the way the arguments are written.
    ASSERT_EQ(Run({"classic", File("one.an1"), "1", File("two.an1"), "2", "--seed", "7", "--keep",
                   "osc,seq", "-o", File("spaced.an1")}),
              kExitSuccess);
    // Also moves the options ahead of the operands, so the equal files show that neither the order
    // nor the form of a value changes the result.
    ASSERT_EQ(Run({"classic", "--seed=7", "--keep=osc,seq", "-o", File("equals.an1"), "--",
                   File("one.an1"), "1", File("two.an1"), "2"}),
              kExitSuccess);
    EXPECT_EQ(test::ReadBytes(dir.File("equals.an1")), test::ReadBytes(dir.File("spaced.an1")));
    // --keep's names are taken in any case.
    ASSERT_EQ(Run({"classic", File("one.an1"), "1", File("two.an1"), "2", "--seed", "7", "--keep",
                   "OSC,Seq", "-o", File("cased.an1")}),
              kExitSuccess)
        << err.str();
    EXPECT_EQ(test::ReadBytes(dir.File("cased.an1")), test::ReadBytes(dir.File("spaced.an1")));
}

// "-" as a BANK reads standard input, once for the whole call: named twice,
// it gives the same bytes twice.
TEST_F(CommandLine, dashAsABankReadsStandardInputOnce) {
    // The bytes fed to standard input are exactly those of the file, so each command must give the
    // same result from "-" as from the path.
    const Bytes one = test::ReadBytes(dir.File("one.an1"));
    ASSERT_EQ(Run({"list", File("one.an1")}), kExitSuccess);
    const std::string listed = out.str();
    ASSERT_EQ(Run({"list", "-"}, one), kExitSuccess) << err.str();
    EXPECT_EQ(out.str(), listed);

    ASSERT_EQ(Run({"info", File("one.an1")}), kExitSuccess);
    const std::string told = out.str();
    ASSERT_EQ(Run({"info", "-"}, one), kExitSuccess) << err.str();
    EXPECT_EQ(out.str(), told);

    // No seed is given, so the comparison below also relies on classic giving the same children
    // each time it gets the same parents.
    ASSERT_EQ(Run({"classic", File("one.an1"), "4", File("one.an1"), "9", "-o", File("a.an1")}),
              kExitSuccess);
    // The input stream holds the bank once. If the second "-" read the stream again, it would find
    // it at its end and get no bank.
    ASSERT_EQ(Run({"classic", "-", "4", "-", "9", "-o", File("b.an1")}, one), kExitSuccess)
        << err.str();
    EXPECT_EQ(test::ReadBytes(dir.File("b.an1")), test::ReadBytes(dir.File("a.an1")));

    // SysEx comes in too, told apart by its first byte.
    ASSERT_EQ(Run({"syx", File("one.an1"), "-o", File("one.syx")}), kExitSuccess) << err.str();
    // Converting the same SysEx from its file gives the reference for the conversion from standard
    // input.
    ASSERT_EQ(Run({"convert", File("one.syx"), "-o", File("from-file.an1")}), kExitSuccess);
    ASSERT_EQ(
        Run({"convert", "-", "-o", File("from-input.an1")}, test::ReadBytes(dir.File("one.syx"))),
        kExitSuccess)
        << err.str();
    EXPECT_EQ(test::ReadBytes(dir.File("from-input.an1")),
              test::ReadBytes(dir.File("from-file.an1")));

    // Five hundred bytes of value 1 do not start as SysEx does, so they are read as a bank file
    // and end too early. The message must say "standard input" where it would otherwise give a
    // path.
    EXPECT_EQ(Run({"list", "-"}, Bytes(500, 1)), kExitFileError);
    EXPECT_EQ(err.str(), "an1x-breed: standard input: Error Opening File (file ends inside the "
                         "slot table)\n");
}

// Standard input follows the rule a file does, however large: a bank file
// is read as far as its header announces, the bytes after it left alone,
// and SysEx larger than any the synth sends is refused, in the same words.
TEST_F(CommandLine, standardInputLargerThanAnyBankIsTakenAsTheSameFileIs) {
    Bytes bank = test::ReadBytes(dir.File("one.an1"));
    // resize keeps the real bank at the front and adds 0x55 after it, up to 100 bytes beyond the
    // SysEx limit. A size check made before the kind of file is known would refuse this valid
    // bank.
    bank.resize(sysex::kMaxSysexFileSize + 100, 0x55);
    test::WriteBytes(dir.File("long.an1"), bank);
    // The variable has the name of the namespace, but lookup of a name before "::" ignores
    // variables, so its own initializer still finds the constant. In MIDI 0xF8 is a timing clock
    // byte, which may stand inside a SysEx message.
    Bytes sysex(sysex::kMaxSysexFileSize + 100, 0xF8);
    sysex.front() = 0xF0;
    test::WriteBytes(dir.File("long.syx"), sysex);
    for (const std::string name : {"long.an1", "long.syx"}) {
        const Bytes bytes = test::ReadBytes(dir.File(name));
        // The result from the file is the expected one, whatever it is; the loop checks that both
        // routes agree, not which code they give.
        const int fromFile = Run({"list", File(name)});
        const std::string listed = out.str();
        const std::string said = err.str();
        EXPECT_EQ(Run({"list", "-"}, bytes), fromFile) << name;
        EXPECT_EQ(out.str(), listed) << name;
        // Only the name of the source may differ between the two messages, so the path is swapped
        // for "standard input" before they are compared. A text without the path, such as an empty
        // one, stays as it is.
        std::string fromInput = said;
        if (const std::size_t at = fromInput.find(File(name)); at != std::string::npos)
            fromInput.replace(at, File(name).size(), "standard input");
        EXPECT_EQ(err.str(), fromInput) << name;
    }
    // Pins the outcome for the long bank, since the loop above would also pass if the file and
    // standard input failed alike.
    ASSERT_EQ(Run({"list", "-"}, bank), kExitSuccess) << err.str();
}

// "-o -" writes what a file would hold to standard output, but never to a
// terminal.
TEST_F(CommandLine, dashAsOutWritesToStandardOutputButNotToATerminal) {
    const struct {
        // Kept without -o, because each call is run once to a file and then to each name for
        // standard output.
        std::vector<std::string> args;
        std::string file; // what the same call writes to a file
    } cases[] = {
        {{"convert", File("one.an1")}, "converted.an1"},
        {{"syx", File("one.an1")}, "voices.syx"},
        {{"syx", File("one.an1"), "--slot", "1", "--device", "4"}, "voice.syx"},
        {{"classic", File("one.an1"), "1", File("two.an1"), "2"}, "children.an1"},
        {{"mutate", File("two.an1"), "7", "--seed", "3"}, "variations.an1"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> toFile = c.args;
        toFile.insert(toFile.end(), {"-o", File(c.file)});
        // This file is the reference that the bytes on standard output must match.
        ASSERT_EQ(Run(toFile), kExitSuccess) << err.str();
        // The system's names for standard output are written to as "-" is.
        for (const std::string output : {"-", "/dev/stdout", "/dev/fd/1"}) {
            // Here standard output is a string stream, so the two device names must be recognised
            // by name. Opened as files, they would lead to the test process's own output and leave
            // the stream empty.
            std::vector<std::string> toOutput = c.args;
            toOutput.insert(toOutput.end(), {"-o", output});
            ASSERT_EQ(Run(toOutput), kExitSuccess) << output << ": " << err.str();
            EXPECT_EQ(Output(), test::ReadBytes(dir.File(c.file))) << c.file << " to " << output;

            // The same call with a terminal is a usage error, and not one byte of the bank may
            // reach the stream before it is refused.
            EXPECT_EQ(Run(toOutput, {}, true), kExitUsage) << c.file;
            EXPECT_EQ(FirstLine(err.str()), "an1x-breed: -o " + output +
                                                " writes to standard output, which is a "
                                                "terminal here; send it to a file or a pipe");
            EXPECT_EQ(out.str(), "");
        }
    }
    // A bank piped on: what one call writes, the next reads.
    ASSERT_EQ(Run({"convert", File("one.an1"), "-o", "-"}), kExitSuccess);
    // Copied now, because the next Run clears the stream that holds it.
    const Bytes piped = Output();
    ASSERT_EQ(Run({"list", "-"}, piped), kExitSuccess);
    EXPECT_EQ(Lines(out.str())[0], "1    Glass Bell");
}

// A stream buffer that takes nothing, as a full disk does.
class FullDisk : public std::streambuf {
protected:
    // Returning end of file tells the stream that the character was not taken, which sets its
    // error state.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Taking none of the characters makes a block write fail as well. Flushing is not overridden
    // and still reports success, so the failure has to be noticed from the writes.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// What a command prints must all have gone to standard output: a failed
// write there is a file error, told once, whatever printed it; for check
// and show --diff, whose 1 says what they found, it is trouble, 2, as for
// diff.
TEST_F(CommandLine, aFailedWriteToStandardOutputIsAFileError) {
    const std::string one = File("one.an1");
    const struct {
        std::vector<std::string> call;
        // The expected exit code. Note that show appears with both: a plain listing gives the file
        // error, while with --diff the same failure gives 2.
        int code;
    } calls[] = {
        {{"list", one}, kExitFileError},
        {{"show", one, "1"}, kExitFileError},
        {{"show", one, "1", "--diff", one, "2"}, 2},
        {{"info", one}, kExitFileError},
        {{"check", one}, 2},
        {{"--help"}, kExitFileError},
        {{"list", "--help"}, kExitFileError},
        {{"help", "classic"}, kExitFileError},
        {{"--version"}, kExitFileError},
        {{"convert", one, "-o", "-"}, kExitFileError},
        {{"mutate", one, "3", "-o", "/dev/stdout"}, kExitFileError},
    };
    for (const auto& [call, code] : calls) {
        // A stream's error state stays set, so each call gets its own buffer and stream; otherwise
        // a later call would start on one that had already failed.
        FullDisk full;
        std::ostream to(&full);
        std::istringstream in;
        // Run is not used here, because it writes to a string stream that cannot fail, so the
        // error text has to be cleared by hand.
        err.str({});
        Console console(in, to, err);
        EXPECT_EQ(RunBreedTool(call, console), code) << testing::PrintToString(call);
        // Compares the complete text, so a failure reported twice would not pass.
        EXPECT_EQ(WithoutForeignNotices(err.str()),
                  "an1x-breed: standard output: Error Writing File (cannot write to "
                  "standard output)\n")
            << testing::PrintToString(call);
    }
    // Where the stream can tell why, the message says so.
    FullDisk full;
    std::ostream to(&full);
    std::istringstream in;
    err.str({});
    Console console(in, to, err);
    // The function is set before the run, and its text takes the place of "cannot write to
    // standard output" inside the parentheses.
    console.SetOutputFailureReason([] { return std::string("No space left on device"); });
    EXPECT_EQ(RunBreedTool({"list", one}, console), kExitFileError);
    EXPECT_EQ(test::WithoutForeignNotices(err.str()),
              "an1x-breed: standard output: Error Writing File (No space left on device)\n");
}

// A name that holds a control character is shown quoted, escaped as C
// writes strings, so that each message stays one line and works no change
// on the terminal; other names stand as they are, backslashes and all.
TEST_F(CommandLine, namesWithControlCharactersAreShownQuotedOnOneLine) {
    const struct {
        std::string name;
        // The name as it must appear in a message. Quotes and backslashes are escaped only in a
        // name that is quoted for a control character: the tab case doubles its backslash, the
        // "plain" one keeps it. The bytes C2 9B are UTF-8 for U+009B, since 2 * 64 + 27 is 155, a
        // control character; C3 A9 is U+00E9, a letter, and stays.
        std::string shown;
    } cases[] = {
        {"new\nline.an1", "\"new\\nline.an1\""},
        {"tab\t\"quoted\" C:\\x.an1", "\"tab\\t\\\"quoted\\\" C:\\\\x.an1\""},
        {"\x1b[31mred", "\"\\x1b[31mred\""},
        {"del\x7f", "\"del\\x7f\""},
        {"csi\xc2\x9b", "\"csi\\u009b\""},
        {"plain C:\\banks \"x\" \xc3\xa9.an1", "plain C:\\banks \"x\" \xc3\xa9.an1"},
    };
    // In a folder that does not exist, so that nothing is read or written.
    for (const auto& c : cases) {
        const std::string missing = "no-such-folder/" + c.name;
        // The quotes enclose the whole path, so the folder has to go inside the opening one:
        // substr(1) drops the quote from the name and it is put back ahead of the folder.
        const std::string shown = c.shown.front() == '"' ? "\"no-such-folder/" + c.shown.substr(1)
                                                         : "no-such-folder/" + c.shown;
        EXPECT_EQ(Run({"list", missing}), kExitFileError);
        EXPECT_EQ(err.str().rfind("an1x-breed: " + shown + ": Error Opening File (", 0), 0u)
            << err.str();
        // A raw newline in the name would split the message and make this count 2.
        EXPECT_EQ(Lines(err.str()).size(), 1u) << err.str();
        // The bank is readable and the arguments are valid, so the call gets as far as writing,
        // where the absent folder makes it fail.
        EXPECT_EQ(Run({"mutate", File("one.an1"), "1", "-o", missing}), kExitFileError);
        const std::string written = WithoutForeignNotices(err.str());
        EXPECT_EQ(written.rfind("an1x-breed: " + shown + ": Error Writing File (", 0), 0u)
            << written;
        EXPECT_EQ(Lines(written).size(), 1u) << written;
    }
    // The words of a call, in its usage errors.
    for (const auto& [args, problem] :
         {std::pair<std::vector<std::string>, std::string>{{"list\nx"}, "\"list\\nx\" is not"},
          {{"list", "-x\n"}, "\"-x\\n\" is not an option of list"},
          {{"mutate", File("one.an1"), "1", "-o", "o.an1", "--seed", "1\n2"},
           "--seed takes a number from 0 to 18446744073709551615, not \"1\\n2\""}}) {
        EXPECT_EQ(Run(args), kExitUsage);
        // Two lines are right here, since a usage error has its problem and then the pointer to
        // the help; an unescaped newline would make three.
        EXPECT_EQ(Lines(err.str()).size(), 2u) << err.str();
        EXPECT_EQ(err.str().rfind("an1x-breed: " + problem, 0), 0u) << err.str();
    }
}

} // namespace
} // namespace an1x::cli
