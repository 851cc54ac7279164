// Speed of reading a SysEx bank: a whole bank dump of 128 user voices, as
// every SysEx bank argument and every list load of such a file reads it.
#include "bank/CAN1xEditDoc.h"
#include "sysex/SysexBank.h"
#include "sysex/VoiceDump.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace an1x {
namespace {

std::vector<std::uint8_t> BankDumpOfRandomVoices() {
    auto bank = std::make_unique<CAN1xEditDoc>();
    std::mt19937 pick(2026);
    for (int slot = 0; slot < static_cast<int>(bankfile::kSlotCount); ++slot) {
        for (Byte& byte : bank->Sound(slot))
            byte = static_cast<Byte>(pick() % sysex::kDataLimit);
        for (std::size_t k = sysex::kPairedBegin; k < sysex::kPairedEnd; ++k)
            bank->Sound(slot)[k] = static_cast<Byte>(pick());
        for (Byte& byte : bank->Supplement(slot))
            byte = static_cast<Byte>(pick() % sysex::kDataLimit);
    }
    // Every byte is sendable, so the dump is there.
    std::string reason;
    return sysex::Concatenate(
        sysex::BankDump(*bank, sysex::kDefaultDevice, reason).value().messages);
}

void BM_ReadSysexBank(benchmark::State& state) {
    const std::vector<std::uint8_t> file = BankDumpOfRandomVoices();
    std::string reason;
    for (auto _ : state) {
        const std::optional<sysex::SysexBank> bank = sysex::ReadSysexBank(file, reason);
        if (!bank) {
            state.SkipWithError(reason.c_str());
            return;
        }
        benchmark::DoNotOptimize(bank->slots.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}

BENCHMARK(BM_ReadSysexBank)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace an1x
