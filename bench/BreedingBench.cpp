// Speed of Generate next to the floor that a straightforward Generate cannot
// beat, and of the file round trip around it. Prints Google Benchmark's table
// and then one `generate/floor ratio` line per flavor, plain and steered,
// and one `mutate/floor ratio` line per strength, from the same run.
#include "bank/CAN1xEditDoc.h"
#include "breeding/climbing/ClimbRound.h"
#include "breeding/crossing/BreedingRun.h"
#include "breeding/crossing/CrossingPlan.h"
#include "breeding/mutation/Mutation.h"
#include "breeding/random/RandomSource.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace an1x {
namespace {

namespace fs = std::filesystem;

constexpr int kChildren = static_cast<int>(bankfile::kSlotCount);
constexpr auto kDrawsPerRun = static_cast<std::int64_t>(kChildren * kDrawsPerCrossing);

// Two banks of made-up sounds, every byte random, so that every range from
// 1 to 256 values occurs. With `sevenBit`, every byte is below 0x80, as the
// synth sends them, so that crossing whole parameters rewrites every pair.
struct FixtureBanks {
    std::unique_ptr<CAN1xEditDoc> bank1 = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> bank2 = std::make_unique<CAN1xEditDoc>();
    std::unique_ptr<CAN1xEditDoc> offspring = std::make_unique<CAN1xEditDoc>();

    explicit FixtureBanks(bool sevenBit = false) {
        std::mt19937 pick(2024);
        const auto draw = [&] { return static_cast<Byte>(pick() & (sevenBit ? 0x7F : 0xFF)); };
        for (CAN1xEditDoc* bank : {bank1.get(), bank2.get()}) {
            BankContents& contents = bank->Contents();
            for (int slot = 0; slot < kChildren; ++slot) {
                for (Byte& byte : bank->Sound(slot))
                    byte = draw();
                for (Byte& byte : bank->Supplement(slot))
                    byte = draw();
            }
            contents.soundCount = static_cast<Byte>(bankfile::kSlotCount);
            contents.extensionFlag = bankfile::kExtensionsPresent;
        }
        *offspring = *bank1;
    }
};

// The plain loop: as many R31 draws as a run makes, each reduced with `%` by
// a range of 1 to 256 taken from fixture bytes, written to a buffer.
void BM_DrawFloor(benchmark::State& state) {
    const FixtureBanks banks;
    std::vector<std::uint32_t> ranges(kDrawsPerCrossing);
    const SoundRecord& sound = banks.bank1->Sound(0);
    for (std::size_t k = 0; k < ranges.size(); ++k)
        ranges[k] = sound[k % sound.size()] + 1u;
    std::vector<Byte> buffer(static_cast<std::size_t>(kDrawsPerRun));
    RandomSource random;
    for (auto _ : state) {
        Byte* out = buffer.data();
        for (int child = 0; child < kChildren; ++child)
            for (const std::uint32_t range : ranges)
                *out++ = static_cast<Byte>(random.R31() % range);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerRun);
}

// Both flavors as the window runs them, with "Adjust Pitch" ticked.
void BM_Generate(benchmark::State& state, bool chemical, const BreedingOptions& options) {
    FixtureBanks banks(options.Whole());
    PopulationOrder order1{};
    PopulationOrder order2{};
    ResetOrder(order1);
    ResetOrder(order2);
    RandomSource random;
    Disperse(order2, kNoSelection, random);
    BreedingFlags flags;
    flags.bank1Loaded = flags.bank2Loaded = 1;
    flags.chemical = chemical ? 1 : 0;
    for (auto _ : state) {
        if (!Generate({*banks.bank1, *banks.bank2, *banks.offspring}, order1, order2, flags, 3, 120,
                      true, random, options)) {
            state.SkipWithError("the banks could not be bred");
            break;
        }
        benchmark::DoNotOptimize(banks.offspring->Contents());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerRun);
}

// A steered run: three sections kept, one of them a scene, and an amount
// that narrows every other range.
BreedingOptions Steered() {
    BreedingOptions options;
    for (const SoundSection kept :
         {SoundSection::Common, SoundSection::Scene1, SoundSection::StepSequence})
        options.SetKept(kept);
    options.SetAmount(37);
    return options;
}

// Whole parameters, on banks of seven-bit bytes.
BreedingOptions Whole() {
    BreedingOptions options;
    options.SetWhole(true);
    return options;
}

struct GenerateCase {
    const char* name;
    bool chemical;
    BreedingOptions options;
};

const std::vector<GenerateCase>& GenerateCases() {
    static const std::vector<GenerateCase> cases = {
        {"classic", false, BreedingOptions{}}, {"chemical", true, BreedingOptions{}},
        {"classic_steered", false, Steered()}, {"chemical_steered", true, Steered()},
        {"classic_whole", false, Whole()},     {"chemical_whole", true, Whole()},
    };
    return cases;
}

// 128 variations of one sound at a strength, with "Adjust Pitch" ticked.
void BM_Mutate(benchmark::State& state, const MutationStrength& strength) {
    FixtureBanks banks(true);
    RandomSource random;
    for (auto _ : state) {
        MutateRun(*banks.bank1, 3, *banks.offspring, strength, BreedingOptions{}, true, random);
        benchmark::DoNotOptimize(banks.offspring->Contents());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kChildren);
}

// One climbing round from three picks and a Z, as Climb breeds it.
void BM_Climb(benchmark::State& state) {
    FixtureBanks banks(true);
    const auto copy = [&](int slot) {
        return SoundCopy{banks.bank1->Sound(slot), banks.bank1->Supplement(slot)};
    };
    const ClimbPicks picks{{copy(3), copy(17), copy(60)}, copy(90)};
    RandomSource random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ClimbRound(picks, BreedingOptions{}, ClimbControls{}, random, *banks.offspring));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kChildren);
}

struct MutateCase {
    const char* name;
    MutationStrength strength;
};

constexpr MutateCase kMutateCases[] = {{"gentle", kGentle}, {"medium", kMedium}, {"wild", kWild}};

std::string MutateName(const MutateCase& run) {
    return std::string("BM_Mutate/") + run.name;
}

constexpr std::string_view kGeneratePrefix = "BM_Generate/";

std::string GenerateName(const GenerateCase& run) {
    return std::string(kGeneratePrefix) + run.name;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(fs::temp_directory_path() /
                ("an1x-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    fs::path File(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

// What a user's round trip costs around a run: both banks read, the
// offspring written (atomically, flushed to disk).
void BM_LoadSave(benchmark::State& state) {
    const ScratchFolder folder;
    FixtureBanks banks;
    std::string reason;
    if (!banks.bank1->Save(folder.File("one.an1"), reason) ||
        !banks.bank2->Save(folder.File("two.an1"), reason)) {
        state.SkipWithError(("cannot write the fixture banks: " + reason).c_str());
        return;
    }
    for (auto _ : state) {
        if (!banks.bank1->Load(folder.File("one.an1"), reason) ||
            !banks.bank2->Load(folder.File("two.an1"), reason) ||
            !banks.offspring->Save(folder.File("offspring.an1"), reason)) {
            state.SkipWithError(("file round trip failed: " + reason).c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * 3 *
                            static_cast<std::int64_t>(bankfile::kFullFileSize));
}

BENCHMARK(BM_DrawFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Climb)->Unit(benchmark::kMicrosecond);

// Shows the table as usual and keeps each benchmark's CPU time per
// iteration: the median of its repetitions when there were several, so that
// a repetition slowed by other work on the machine does not count, else the
// one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !cpuTime_.count(name)))
                cpuTime_[name] = run.GetAdjustedCPUTime();
        }
    }

    // One line for each Generate benchmark, next to the floor of the same run.
    void PrintRatios() const {
        const auto floor = cpuTime_.find("BM_DrawFloor");
        if (floor == cpuTime_.end() || floor->second <= 0)
            return;
        for (const GenerateCase& run : GenerateCases())
            if (const auto found = cpuTime_.find(GenerateName(run)); found != cpuTime_.end())
                std::printf("%-17s generate/floor ratio: %.2f\n", run.name,
                            found->second / floor->second);
        for (const MutateCase& run : kMutateCases)
            if (const auto found = cpuTime_.find(MutateName(run)); found != cpuTime_.end())
                std::printf("%-17s mutate/floor ratio: %.2f\n", run.name,
                            found->second / floor->second);
        if (const auto found = cpuTime_.find("BM_Climb"); found != cpuTime_.end())
            std::printf("%-17s climb/floor ratio: %.2f\n", "three picks",
                        found->second / floor->second);
    }

private:
    std::map<std::string, double> cpuTime_;
};

} // namespace
} // namespace an1x

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const an1x::GenerateCase& run : an1x::GenerateCases())
        benchmark::RegisterBenchmark(an1x::GenerateName(run).c_str(), an1x::BM_Generate,
                                     run.chemical, run.options)
            ->Unit(benchmark::kMicrosecond);
    for (const an1x::MutateCase& run : an1x::kMutateCases)
        benchmark::RegisterBenchmark(an1x::MutateName(run).c_str(), an1x::BM_Mutate, run.strength)
            ->Unit(benchmark::kMicrosecond);
    an1x::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatios();
    return 0;
}
