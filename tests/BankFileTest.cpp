// Bank files of either kind as the programs read and write them: read once,
// from a file or a pipe, and written as the kind their name asks for.

#include "sysex/BankFile.h"

#include "BankFixtures.h"
#include "SysexFixtures.h"
#include "bank/CAN1xEditDoc.h"
#include "sysex/OpenedBankFile.h"
#include "sysex/VoiceDump.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace an1x::sysex {
namespace {

using test::Bytes;
using test::MakeVoice;
using test::UserVoiceMessage;
namespace fs = std::filesystem;

// Three voices in positions 1 to 3: more than the 4,096 bytes a look at a
// file's first byte may take from a pipe.
Bytes ThreeVoices() {
    return test::Join({UserVoiceMessage(MakeVoice(1), 0), UserVoiceMessage(MakeVoice(2), 1),
                       UserVoiceMessage(MakeVoice(3), 2)});
}

class BankFileRead : public testing::Test {
protected:
    fs::path Write(const std::string& name, const Bytes& bytes) {
        test::WriteBytes(dir.File(name), bytes);
        return dir.File(name);
    }

    void ExpectVoices(const CAN1xEditDoc& bank, int count) {
        for (int slot = 0; slot < count; ++slot) {
            EXPECT_TRUE(bank.Sound(slot) == MakeVoice(static_cast<unsigned>(slot + 1)).sound)
                << slot;
        }
    }

    bool Load(const fs::path& path) { return LoadBankFile(*doc, path, reason); }
    bool LoadRegular(const fs::path& path) { return LoadRegularBankFile(*doc, path, reason); }

    test::TempDir dir;
    std::unique_ptr<CAN1xEditDoc> doc = std::make_unique<CAN1xEditDoc>();
    // Why the last failed load failed.
    std::string reason;
};

// What a name ending in ".syx" holds must be SysEx; a bank file under such a
// name is not read as one. Other names are told apart by the first byte.
TEST_F(BankFileRead, aSysexNameMustHoldSysex) {
    Bytes an1 = test::MakeBankFile(128, true);
    an1.front() = 0x31; // "1.00b", as a bank file's tag starts
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason; // empty: read
    } cases[] = {
        {"bank.syx", an1, "at byte 0: 0x31 where a SysEx file starts with F0"},
        {"bank.SYX", Bytes{0x00, 0xF0}, "at byte 0: 0x00 where a SysEx file starts with F0"},
        {"empty.Syx", Bytes{}, "is empty, where a SysEx file starts with F0"},
        {"voices.syx", ThreeVoices(), ""},
        {"voices.an1", ThreeVoices(), ""},
        {"voices", ThreeVoices(), ""},
    };
    for (const auto& c : cases) {
        const BankContents before = doc->Contents();
        const int loaded = Load(Write(c.name, c.bytes));
        if (std::string(c.reason).empty()) {
            EXPECT_EQ(loaded, 1) << c.name;
            ExpectVoices(*doc, 3);
        } else {
            EXPECT_EQ(loaded, 0) << c.name;
            EXPECT_EQ(reason, c.reason) << c.name;
            EXPECT_TRUE(doc->Contents() == before) << c.name;
        }
    }
}

TEST_F(BankFileRead, aSysexFileLargerThanAnyAn1xDataIsRefused) {
    Bytes bytes = ThreeVoices();
    bytes.resize(kMaxSysexFileSize, 0xF8); // real-time bytes, skipped between messages
    ASSERT_TRUE(Load(Write("largest.syx", bytes))) << reason;
    bytes.push_back(0xF8);
    EXPECT_FALSE(Load(Write("larger.syx", bytes)));
    EXPECT_EQ(reason, "is larger than any AN1x SysEx data (more than 4194304 bytes)");
}

TEST_F(BankFileRead, foldersAreRefusedAsWhatTheyAre) {
    EXPECT_FALSE(Load(dir.Path()));
    EXPECT_EQ(reason, "is a folder");
    EXPECT_FALSE(LoadRegular(dir.Path()));
    EXPECT_EQ(reason, "is a folder");
    EXPECT_TRUE(doc->Contents() == BankContents{});
}

#ifndef _WIN32
// A pipe's end comes when its writer closes it.
class PipeWriter {
public:
    // Writes `bytes` into the pipe `fd` from a thread of its own, then
    // closes it; a reader that stops early ends the writing.
    PipeWriter(int fd, Bytes bytes)
        : previous_(std::signal(SIGPIPE, SIG_IGN)), thread_([fd, bytes = std::move(bytes)] {
              for (std::size_t at = 0; at < bytes.size();) {
                  const ssize_t written = ::write(fd, bytes.data() + at, bytes.size() - at);
                  if (written <= 0)
                      break;
                  at += static_cast<std::size_t>(written);
              }
              ::close(fd);
          }) {}
    ~PipeWriter() {
        thread_.join();
        std::signal(SIGPIPE, previous_);
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

private:
    void (*previous_)(int);
    std::thread thread_;
};

// `bytes` through a pipe whose reading end is the path /dev/fd/N, as the
// shell hands standard input over as /dev/stdin.
struct PipeOf {
    explicit PipeOf(Bytes bytes) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        readEnd = ends[0];
        writer = std::make_unique<PipeWriter>(ends[1], std::move(bytes));
    }
    ~PipeOf() {
        writer.reset();
        ::close(readEnd);
    }
    fs::path Path() const { return "/dev/fd/" + std::to_string(readEnd); }

    int readEnd = -1;
    std::unique_ptr<PipeWriter> writer;
};

// Every byte of a pipe is read, the first ones included.
TEST_F(BankFileRead, aPipeGivesEveryByteOfEitherKind) {
    {
        const PipeOf pipe(ThreeVoices());
        ASSERT_TRUE(Load(pipe.Path())) << reason;
        ExpectVoices(*doc, 3);
    }
    const Bytes an1 = test::MakeBankFile(128, true, 5);
    auto expected = std::make_unique<CAN1xEditDoc>();
    ASSERT_EQ(expected->Load(Write("bank.an1", an1), reason), 1);
    const PipeOf pipe(an1);
    ASSERT_TRUE(Load(pipe.Path())) << reason;
    EXPECT_TRUE(doc->Contents() == expected->Contents());
}

TEST_F(BankFileRead, aPipeThatHoldsTooMuchIsRefusedAtTheLimit) {
    Bytes bytes = ThreeVoices();
    bytes.resize(kMaxSysexFileSize + 1, 0xF8);
    const PipeOf pipe(bytes);
    EXPECT_FALSE(Load(pipe.Path()));
    EXPECT_EQ(reason, "is larger than any AN1x SysEx data (more than 4194304 bytes)");
}

// The command line reads a named pipe as its writer fills it; the window
// refuses it at once, with no writer to wait for.
TEST_F(BankFileRead, aNamedPipeIsReadOrRefusedWithoutWaiting) {
    const fs::path fifo = dir.File("voices.syx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(LoadRegular(fifo));
    EXPECT_EQ(reason, "is a pipe, not a regular file");

    std::thread writer([&fifo] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const Bytes bytes = ThreeVoices();
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    });
    EXPECT_TRUE(Load(fifo)) << reason;
    writer.join();
    ExpectVoices(*doc, 3);
}

TEST_F(BankFileRead, devicesAndSocketsAreRefusedAsWhatTheyAre) {
    const fs::path socketPath = dir.File("socket.an1");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.native().size(), sizeof address.sun_path);
    std::copy(socketPath.native().begin(), socketPath.native().end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const std::pair<fs::path, const char*> cases[] = {
        {"/dev/null", "is a device, not a file"},
        {"/dev/zero", "is a device, not a file"},
        {socketPath, "is a socket, not a file"},
    };
    for (const auto& [path, expected] : cases) {
        for (const auto load : {LoadBankFile, LoadRegularBankFile}) {
            EXPECT_EQ(load(*doc, path, reason), 0) << path;
            EXPECT_EQ(reason, expected) << path;
        }
    }
    ::close(listening);
}
#endif

// ---- writing ----

class BankFileWrite : public testing::Test {
protected:
    void SetUp() override {
        for (int slot = 0; slot < 128; ++slot) {
            const Voice voice = MakeVoice(static_cast<unsigned>(slot + 1));
            bank->Sound(slot) = voice.sound;
            bank->Supplement(slot) = voice.supplement;
        }
        bank->Contents().soundCount = 128;
        bank->Contents().extensionFlag = bankfile::kExtensionsPresent;
        std::vector<Byte> image;
        std::string reason;
        ASSERT_EQ(bank->SaveToMemory(image, reason), 1) << reason;
        an1 = image;
    }

    Bytes SysexOf(const SysexVoices& voices) {
        std::vector<Message> messages;
        for (int slot = voices.first; slot < voices.first + voices.count; ++slot)
            messages.push_back(
                UserVoiceDump(*bank, slot, voices.device, reason).value().messages.front());
        return Concatenate(messages);
    }

    SaveOutcome Save(const std::string& name, const SysexVoices& voices = {}) {
        return SaveBankFile(*bank, dir.File(name), voices, reason);
    }

    test::TempDir dir;
    std::unique_ptr<CAN1xEditDoc> bank = std::make_unique<CAN1xEditDoc>();
    Bytes an1;
    // Why the last failed save failed.
    std::string reason;
};

// SysEx for a name ending in ".syx" in any case, a bank file for any other.
TEST_F(BankFileWrite, theNameChoosesTheKind) {
    const struct {
        const char* name;
        bool sysex;
    } cases[] = {
        {"kids.syx", true},    {"kids.SYX", true}, {"kids.Syx", true},
        {"kids.an1", false},   {"kids", false},    {"kids.syx.an1", false},
        {"kids.sysex", false}, {"syx", false},     {".syx.an1", false},
    };
    const SysexVoices voices{7, 0, 128};
    for (const auto& c : cases) {
        ASSERT_EQ(Save(c.name, voices), SaveOutcome::Saved) << c.name << ": " << reason;
        EXPECT_TRUE(test::ReadBytes(dir.File(c.name)) == (c.sysex ? SysexOf(voices) : an1))
            << c.name;
    }
    EXPECT_EQ(reason, "");
}

TEST_F(BankFileWrite, sysexHoldsTheVoicesAskedFor) {
    const SysexVoices voices{3, 4, 2};
    ASSERT_EQ(Save("two.syx", voices), SaveOutcome::Saved) << reason;
    EXPECT_TRUE(test::ReadBytes(dir.File("two.syx")) == SysexOf(voices));
}

TEST_F(BankFileWrite, failuresSayWhatKindTheyAreAndWriteNothing) {
    bank->Sound(5)[2] = 0x90;
    EXPECT_EQ(Save("kids.syx"), SaveOutcome::CannotSendAsSysex);
    EXPECT_EQ(reason, "position 6: byte 2 of its sound record is 0x90; only bytes "
                      "below 0x80 can be sent there");
    // Only the voices asked for must be sendable.
    EXPECT_EQ(Save("first.syx", {1, 0, 5}), SaveOutcome::Saved) << reason;

    EXPECT_EQ(Save("missing/kids.an1"), SaveOutcome::FileError);
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"first.syx"});
}

} // namespace
} // namespace an1x::sysex
