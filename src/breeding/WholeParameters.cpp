#include "breeding/WholeParameters.h"

#include "breeding/SoundCrossing.h"
#include "breeding/SoundLayout.h"
#include "sound/SoundView.h"

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

constexpr std::uint16_t kNoStep = 0xFFFF;
constexpr std::int16_t kNoLeader = -1;

// The parameters that whole crossing may rewrite: lists, two-byte numbers
// and the followers of a list, not the mode byte, in record order.
constexpr bool IsRewritten(const Parameter& parameter) {
    return (parameter.kind == Kind::List || parameter.IsPair() ||
            sound::LeaderIndexOf(parameter) != sound::detail::kNoIndex) &&
           parameter.offset != sound::kModeByte;
}

constexpr std::size_t kRewrittenCount = [] {
    std::size_t count = 0;
    for (const Parameter& parameter : sound::kParameters)
        count += IsRewritten(parameter) ? 1 : 0;
    return count;
}();

constexpr auto kRewritten = [] {
    std::array<std::uint16_t, kRewrittenCount> indexes{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < sound::kParameters.size(); ++i)
        if (IsRewritten(sound::kParameters[i]))
            indexes[n++] = static_cast<std::uint16_t>(i);
    return indexes;
}();

// For each parameter, the index of the list it follows, worked out once.
constexpr auto kLeaders = [] {
    std::array<std::int16_t, sound::kParameters.size()> leaders{};
    for (std::size_t i = 0; i < sound::kParameters.size(); ++i) {
        const int leader = sound::LeaderIndexOf(sound::kParameters[i]);
        leaders[i] =
            leader == sound::detail::kNoIndex ? kNoLeader : static_cast<std::int16_t>(leader);
    }
    return leaders;
}();

// A parameter's bytes packed into one number, as Choice and Follow copy them.
inline std::uint16_t Packed(const sound::SoundView& sound, std::size_t offset, std::size_t size) {
    return size == 2 ? static_cast<std::uint16_t>(sound.At(offset) << 8 | sound.At(offset + 1))
                     : sound.At(offset);
}

// Only a pair whose low bytes hold seven bits is a value the synth could
// have sent; another is left to the byte draws, which keep each byte
// between the parents'.
bool IsSevenBitPair(const sound::SoundView& sound, std::size_t offset) {
    return sound.At(offset + 1) < sound::kPairRadix;
}

int PairValue(const sound::SoundView& sound, std::size_t offset) {
    return sound.At(offset) * sound::kPairRadix + sound.At(offset + 1);
}

// A raw draw scaled onto 0 to values - 1: 31 bits of draw, so the top 31
// bits of the product.
std::uint32_t Scaled(std::uint32_t draw, std::uint32_t values) {
    return static_cast<std::uint32_t>((std::uint64_t{draw} * values) >> 31);
}

// A Choice takes parent 2 when its scaled draw lies below the amount, so that
// the whole amount, 100 %, gives each parent half the children.
constexpr std::uint32_t kChoiceScale = 2 * BreedingOptions::kFullAmount;

} // namespace

namespace {

// What PlanWhole needs of each rewritten parameter under one set of
// options, worked out once for a run rather than once a pair: Chemical
// Warfare plans 128 pairs with the same options. Entries are sorted by what
// they may become, each kind in record order.
struct Entry {
    std::uint16_t offset;
    std::uint16_t draw;
    std::uint16_t size;
    std::int16_t leader; // the list entry it follows, or kNoLeader
    std::uint8_t scene;  // 0 common, 1 and 2 the scenes
    bool kept;
};

struct Layout {
    BreedingOptions options;
    std::array<Entry, whole::kMaxChoices> lists;
    std::array<Entry, whole::kMaxPairs> pairs;
    std::array<Entry, whole::kMaxFollows> others; // one-byte numbers that follow a list
    std::size_t listCount = 0;
    std::size_t pairCount = 0;
    std::size_t otherCount = 0;
};

Layout MakeLayout(const BreedingOptions& options) {
    Layout layout{options, {}, {}, {}};
    std::array<std::int16_t, sound::kParameters.size()> listEntryOf{};
    for (const std::uint16_t index : kRewritten) {
        const Parameter& parameter = sound::kParameters[index];
        const std::int16_t leader = kLeaders[index];
        const Entry entry{parameter.offset,
                          static_cast<std::uint16_t>(sound::DrawIndex(parameter.offset)),
                          parameter.size,
                          leader == kNoLeader ? kNoLeader
                                              : listEntryOf[static_cast<std::size_t>(leader)],
                          static_cast<std::uint8_t>(parameter.scene),
                          options.KeepsParameter(parameter)};
        if (parameter.kind == Kind::List) {
            listEntryOf[index] = static_cast<std::int16_t>(layout.listCount);
            layout.lists[layout.listCount++] = entry;
        } else if (parameter.IsPair()) {
            layout.pairs[layout.pairCount++] = entry;
        } else {
            layout.others[layout.otherCount++] = entry;
        }
    }
    return layout;
}

// The layout of the options last asked for on this thread.
const Layout& LayoutFor(const BreedingOptions& options) {
    thread_local Layout last = MakeLayout(options);
    if (!(last.options == options))
        last = MakeLayout(options);
    return last;
}

// The parents as PlanWhole reads them: parent 2 at the child's offset moved
// by its scene's shift, as the halves are paired.
struct Parents {
    sound::SoundView first;
    sound::SoundView second;
    std::array<std::ptrdiff_t, 3> shift;

    std::size_t Other(const Entry& entry) const {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(entry.offset) +
                                        shift[entry.scene]);
    }
};

inline FollowStep Follow(const Parents& parents, const Entry& entry, std::uint16_t leaderStep) {
    return {entry.offset, entry.size, leaderStep, Packed(parents.first, entry.offset, entry.size),
            Packed(parents.second, parents.Other(entry), entry.size)};
}

} // namespace

void PlanWhole(const ParentSound& parent1, const ParentSound& parent2,
               const BreedingOptions& options, PairedScenes scenes, WholePlan& plan) {
    using namespace sound;
    const Parents parents{
        {parent1.sound, parent1.supplement},
        {parent2.sound, parent2.supplement},
        {0,
         static_cast<std::ptrdiff_t>(scenes.forScene1) - static_cast<std::ptrdiff_t>(kScene1Begin),
         static_cast<std::ptrdiff_t>(scenes.forScene2) -
             static_cast<std::ptrdiff_t>(kScene2Begin)}};
    const int amount = options.Amount();
    const Layout& layout = LayoutFor(options);
    plan.choiceCount = plan.followCount = plan.pairCount = 0;
    // The Choice step of each list whose parents differ, by list entry. A
    // follower whose leaders differ takes the leader's parent; where they
    // agree, its values mean the same and it is crossed as itself.
    std::array<std::uint16_t, whole::kMaxChoices> choiceOf;
    const auto leaderStep = [&](const Entry& entry) {
        return entry.leader == kNoLeader ? kNoStep
                                         : choiceOf[static_cast<std::size_t>(entry.leader)];
    };
    for (std::size_t n = 0; n < layout.listCount; ++n) {
        const Entry& entry = layout.lists[n];
        choiceOf[n] = kNoStep;
        if (const std::uint16_t leader = leaderStep(entry); leader != kNoStep) {
            if (!entry.kept)
                plan.follows[plan.followCount++] = Follow(parents, entry, leader);
            continue;
        }
        const Byte mine = parents.first.At(entry.offset);
        const Byte theirs = parents.second.At(parents.Other(entry));
        if (mine == theirs)
            continue; // the byte draw between equal bytes gave that byte
        // A kept list still has its step, which takes parent 1, so that its
        // followers do too.
        choiceOf[n] = static_cast<std::uint16_t>(plan.choiceCount);
        plan.choices[plan.choiceCount++] = {entry.offset, entry.draw,
                                            static_cast<std::uint16_t>(entry.kept ? 0 : amount),
                                            mine, theirs};
    }
    for (std::size_t n = 0; n < layout.otherCount; ++n) {
        const Entry& entry = layout.others[n];
        if (const std::uint16_t leader = leaderStep(entry); leader != kNoStep && !entry.kept)
            plan.follows[plan.followCount++] = Follow(parents, entry, leader);
    }
    for (std::size_t n = 0; n < layout.pairCount; ++n) {
        const Entry& entry = layout.pairs[n];
        if (entry.kept)
            continue;
        if (const std::uint16_t leader = leaderStep(entry); leader != kNoStep) {
            plan.follows[plan.followCount++] = Follow(parents, entry, leader);
            continue;
        }
        const std::size_t other = parents.Other(entry);
        if (!IsSevenBitPair(parents.first, entry.offset) || !IsSevenBitPair(parents.second, other))
            continue;
        const int a = PairValue(parents.first, entry.offset);
        const int b = PairValue(parents.second, other);
        const int distance = b > a ? b - a : a - b;
        const int reach = distance * amount / BreedingOptions::kFullAmount;
        plan.pairs[plan.pairCount++] = {entry.offset, entry.draw,
                                        static_cast<std::uint32_t>(b >= a ? a : a - reach),
                                        static_cast<std::uint32_t>(reach) + 1u};
    }
}

void ApplyWhole(const WholePlan& plan, std::uint64_t stateBefore, const ChildSound& child) {
    // A crossing draws once for every byte but the mode byte.
    static constexpr std::size_t kDraws = bankfile::kSoundSize - 1 + bankfile::kSupplementSize;
    static constexpr RandomSource::Lookahead<kDraws> kAhead;
    sound::MutableSoundView out(child.sound, child.supplement);
    std::array<bool, whole::kMaxChoices> tookSecond;
    for (std::size_t i = 0; i < plan.choiceCount; ++i) {
        const ChoiceStep& step = plan.choices[i];
        const bool second = Scaled(kAhead.At(stateBefore, step.draw), kChoiceScale) < step.reach;
        tookSecond[i] = second;
        // Without a branch: which parent is as likely as not.
        const auto mask = static_cast<Byte>(-static_cast<int>(second));
        out.At(step.offset) = static_cast<Byte>(step.first ^ ((step.first ^ step.second) & mask));
    }
    for (std::size_t i = 0; i < plan.followCount; ++i) {
        const FollowStep& step = plan.follows[i];
        const auto mask = static_cast<std::uint16_t>(-static_cast<int>(tookSecond[step.leader]));
        const auto packed =
            static_cast<std::uint16_t>(step.first ^ ((step.first ^ step.second) & mask));
        if (step.size == 2) {
            out.At(step.offset) = static_cast<Byte>(packed >> 8);
            out.At(step.offset + 1u) = static_cast<Byte>(packed & 0xFF);
        } else {
            out.At(step.offset) = static_cast<Byte>(packed);
        }
    }
    for (std::size_t i = 0; i < plan.pairCount; ++i) {
        const PairStep& step = plan.pairs[i];
        const std::uint32_t value =
            step.low + Scaled(kAhead.At(stateBefore, step.draw), step.values);
        out.At(step.offset) = static_cast<Byte>(value / sound::kPairRadix);
        out.At(step.offset + 1u) = static_cast<Byte>(value % sound::kPairRadix);
    }
}

} // namespace an1x
