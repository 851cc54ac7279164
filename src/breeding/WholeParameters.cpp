#include "breeding/WholeParameters.h"

#include "breeding/SoundCrossing.h"
#include "breeding/SoundLayout.h"
#include "sound/SoundView.h"

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

// A Choice takes parent 2 when its draw modulo this lies below the amount,
// so that the whole amount, 100 %, gives each parent half the children.
constexpr std::uint32_t kChoiceDivisor = 2 * BreedingOptions::kFullAmount;
constexpr std::uint16_t kNoStep = 0xFFFF;

// A parameter's bytes packed into one number, as Choice and Follow copy them.
std::uint16_t Packed(const sound::SoundView& sound, std::size_t offset, std::size_t size) {
    return size == 2 ? static_cast<std::uint16_t>(sound.At(offset) << 8 | sound.At(offset + 1))
                     : sound.At(offset);
}

// Only a pair whose low bytes hold seven bits is a value the synth could
// have sent; another is left to the byte draws, which keep each byte
// between the parents'.
bool IsSevenBitPair(const sound::SoundView& sound, std::size_t offset) {
    return sound.At(offset + 1) < sound::kPairRadix;
}

WholeStep StepFor(const Parameter& parameter, WholeStep::Rule rule) {
    WholeStep step{};
    step.rule = rule;
    step.size = static_cast<std::uint8_t>(parameter.size);
    step.offset = parameter.offset;
    step.draw = static_cast<std::uint16_t>(sound::DrawIndex(parameter.offset));
    return step;
}

// The range of a pair between parent 1's value a and b, narrowed by the
// amount as a byte's range is: a + trunc((b - a) * amount / 100).
void SetPairRange(WholeStep& step, int a, int b, int amount) {
    const int distance = b > a ? b - a : a - b;
    const int reach = distance * amount / BreedingOptions::kFullAmount;
    step.low = static_cast<std::uint16_t>(b >= a ? a : a - reach);
    step.span = static_cast<std::uint16_t>(reach);
}

} // namespace

void PlanWhole(const ParentSound& parent1, const ParentSound& parent2,
               const BreedingOptions& options, const PairedOffset& paired,
               const std::function<bool(std::size_t)>& kept, WholePlan& plan) {
    const sound::SoundView first(parent1.sound, parent1.supplement);
    const sound::SoundView second(parent2.sound, parent2.supplement);
    std::array<std::uint16_t, sound::kParameterRecordSize> choiceAt;
    choiceAt.fill(kNoStep);
    plan.count = 0;
    for (const Parameter& parameter : sound::kParameters) {
        if ((parameter.kind != Kind::Number && parameter.kind != Kind::List) ||
            parameter.offset == sound::kModeByte)
            continue;
        const std::size_t offset = parameter.offset;
        const std::size_t otherOffset = paired(offset);
        const bool isKept = kept(offset);
        // A follower whose leaders differ takes the leader's parent; where
        // they agree, its values mean the same and it is crossed as itself.
        if (const Parameter* leader = sound::LeaderOf(parameter)) {
            const std::uint16_t leaderStep = choiceAt[leader->offset];
            if (leaderStep != kNoStep &&
                plan.steps[leaderStep].first != plan.steps[leaderStep].second) {
                if (isKept)
                    continue;
                WholeStep step = StepFor(parameter, WholeStep::Rule::Follow);
                step.first = Packed(first, offset, parameter.size);
                step.second = Packed(second, otherOffset, parameter.size);
                step.leader = leaderStep;
                plan.steps[plan.count++] = step;
                continue;
            }
        }
        if (parameter.kind == Kind::List) {
            // A kept list still has its step, which takes parent 1, so that
            // its followers do too.
            WholeStep step = StepFor(parameter, WholeStep::Rule::Choice);
            step.first = Packed(first, offset, parameter.size);
            step.second = Packed(second, otherOffset, parameter.size);
            step.reach = static_cast<std::uint16_t>(isKept ? 0 : options.Amount());
            choiceAt[offset] = static_cast<std::uint16_t>(plan.count);
            plan.steps[plan.count++] = step;
        } else if (parameter.IsPair() && !isKept && IsSevenBitPair(first, offset) &&
                   IsSevenBitPair(second, otherOffset)) {
            WholeStep step = StepFor(parameter, WholeStep::Rule::Pair);
            SetPairRange(step, first.Value(parameter),
                         second.Value(*sound::ParameterAt(otherOffset)), options.Amount());
            plan.steps[plan.count++] = step;
        }
    }
}

void ApplyWhole(const WholePlan& plan, const std::uint32_t* draws, const ChildSound& child) {
    sound::MutableSoundView out(child.sound, child.supplement);
    std::array<bool, kMaxWholeSteps> tookSecond;
    for (std::size_t i = 0; i < plan.count; ++i) {
        const WholeStep& step = plan.steps[i];
        const std::uint32_t draw = draws[step.draw];
        std::uint16_t packed = 0;
        switch (step.rule) {
        case WholeStep::Rule::Pair: {
            const std::uint32_t value = step.low + draw % (step.span + 1u);
            packed = static_cast<std::uint16_t>((value / sound::kPairRadix) << 8 |
                                                value % sound::kPairRadix);
            break;
        }
        case WholeStep::Rule::Choice:
            tookSecond[i] = draw % kChoiceDivisor < step.reach;
            packed = tookSecond[i] ? step.second : step.first;
            break;
        case WholeStep::Rule::Follow:
            packed = tookSecond[step.leader] ? step.second : step.first;
            break;
        }
        if (step.size == 2) {
            out.At(step.offset) = static_cast<Byte>(packed >> 8);
            out.At(step.offset + 1u) = static_cast<Byte>(packed & 0xFF);
        } else {
            out.At(step.offset) = static_cast<Byte>(packed);
        }
    }
}

} // namespace an1x
