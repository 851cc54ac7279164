#include "breeding/crossing/WholeParameters.h"

#include "breeding/crossing/SoundCrossing.h"
#include "breeding/options/SoundLayout.h"
#include "breeding/random/RandomSource.h"
#include "sound/PairValue.h"
#include "sound/ParameterTable.h"

#include <array>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

// The parameters that whole crossing may rewrite: lists, two-byte numbers
// and the followers of a list, not the mode byte, in record order.
constexpr bool IsRewritten(const Parameter& parameter) {
    return (parameter.kind == Kind::List || parameter.IsPair() ||
            sound::LeaderIndexOf(parameter) != sound::detail::kNoIndex) &&
           parameter.offset != kModeByte;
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

// Which parameters lead another, by index in the table.
constexpr auto kLeads = [] {
    std::array<bool, sound::kParameters.size()> leads{};
    for (const Parameter& parameter : sound::kParameters)
        if (const int leader = sound::LeaderIndexOf(parameter); leader != sound::detail::kNoIndex)
            leads[static_cast<std::size_t>(leader)] = true;
    return leads;
}();

constexpr std::size_t CountRewritten(bool (*counted)(std::size_t index)) {
    std::size_t count = 0;
    for (const std::uint16_t index : kRewritten)
        count += counted(index) ? 1 : 0;
    return count;
}

constexpr bool IsList(std::size_t index) {
    return sound::kParameters[index].kind == Kind::List;
}
constexpr bool IsPair(std::size_t index) {
    return sound::kParameters[index].IsPair();
}
constexpr bool HasLeader(std::size_t index) {
    return sound::LeaderIndexOf(sound::kParameters[index]) != sound::detail::kNoIndex;
}

constexpr std::size_t kLeaderCount = CountRewritten([](std::size_t i) { return kLeads[i]; });
constexpr std::size_t kListCount = CountRewritten(IsList);
constexpr std::size_t kPairCount = CountRewritten(IsPair);
constexpr std::size_t kNumberFollowerCount =
    CountRewritten([](std::size_t i) { return HasLeader(i) && !IsList(i) && !IsPair(i); });

// A child's leaders are settled before anything that follows them, in
// record order. That needs every leader to be a rewritten list ahead of its
// followers that follows no list itself.
constexpr bool LeadersComeAheadAndFollowNothing() {
    for (const std::uint16_t index : kRewritten) {
        const int leader = sound::LeaderIndexOf(sound::kParameters[index]);
        if (leader == sound::detail::kNoIndex)
            continue;
        const Parameter& list = sound::kParameters[static_cast<std::size_t>(leader)];
        if (list.kind != Kind::List || !IsRewritten(list) ||
            list.offset >= sound::kParameters[index].offset ||
            sound::LeaderIndexOf(list) != sound::detail::kNoIndex)
            return false;
    }
    return true;
}
static_assert(LeadersComeAheadAndFollowNothing());

// The parts of the records in which parent 2's bytes lie at one distance
// from the child's: the common bytes of the sound, each scene (parent 2's
// halves may be paired crosswise or doubled) and the supplement.
enum class Area : std::uint8_t { Common, Scene1, Scene2, Supplement };
constexpr std::size_t kAreaCount = 4;

constexpr Area AreaOf(std::size_t recordOffset) {
    if (recordOffset >= bankfile::kSoundSize)
        return Area::Supplement;
    if (recordOffset >= kScene2Begin)
        return Area::Scene2;
    return recordOffset >= kScene1Begin ? Area::Scene1 : Area::Common;
}

constexpr std::size_t AreaStart(Area area) {
    constexpr std::array<std::size_t, kAreaCount> kStarts = {0, kScene1Begin, kScene2Begin,
                                                             bankfile::kSoundSize};
    return kStarts[static_cast<std::size_t>(area)];
}

// Where one parameter's bytes lie, and the raw draw it reads: that of its
// first byte, read ahead from the state before the crossing's first draw.
struct Slot {
    RandomSource::DrawAhead draw;
    std::uint16_t at; // from its area's start
    Area area;
};

// A list that others follow; a kept one takes parent 1 by its draw, so that
// its followers do too where the parents' lists differ.
struct LeaderSlot {
    Slot slot;
    std::uint32_t threshold; // parent 2 below it; 0 when kept
};

// A parameter that may follow a leader: its index among the leaders, or
// kNoLeader.
struct FollowerSlot {
    Slot slot;
    std::uint8_t leader;
};

constexpr auto kNoLeader = static_cast<std::uint8_t>(kLeaderCount);
static_assert(kLeaderCount < 0xFF);

// A list takes parent 2 when its draw, scaled onto 0 to 199, lies below the
// amount, so that the whole amount, 100 %, gives each parent half the
// children.
constexpr std::uint32_t kChoiceScale = 2 * BreedingOptions::kFullAmount;

// (draw * 200) >> 31 < amount holds exactly when draw * 200 < amount * 2^31,
// that is when the draw lies below amount * 2^31 / 200 rounded up: one
// comparison a list instead of a multiplication and a comparison.
constexpr std::uint32_t ChoiceThreshold(int amount) {
    return static_cast<std::uint32_t>(
        ((static_cast<std::uint64_t>(amount) << 31) + kChoiceScale - 1) / kChoiceScale);
}
static_assert(ChoiceThreshold(0) == 0 && ChoiceThreshold(100) == 1u << 30);

// What whole crossing needs of each rewritten parameter under one set of
// options, worked out once for a run rather than once a child. Kept
// parameters have no slot, but for kept leaders. Each kind is in record
// order, so the lists that follow nothing and the pairs lie area by area.
struct Layout {
    BreedingOptions options;
    std::uint32_t threshold = 0; // of the lists
    std::array<LeaderSlot, kLeaderCount> leaders{};
    std::size_t leaderCount = 0;
    std::array<Slot, kListCount> lists{};                  // those that follow nothing
    std::array<std::size_t, kAreaCount + 1> listsOfArea{}; // where each area's begin, then the end
    std::array<FollowerSlot, kListCount> listFollowers{};
    std::size_t listFollowerCount = 0;
    std::array<FollowerSlot, kNumberFollowerCount> numberFollowers{}; // one byte each
    std::size_t numberFollowerCount = 0;
    std::array<FollowerSlot, kPairCount> pairs{}; // following a leader or not
    std::array<std::size_t, kAreaCount + 1> pairsOfArea{};
};

Slot SlotOf(const Parameter& parameter) {
    const Area area = AreaOf(parameter.offset);
    return {RandomSource::DrawAhead(DrawIndex(parameter.offset)),
            static_cast<std::uint16_t>(parameter.offset - AreaStart(area)), area};
}

Layout MakeLayout(const BreedingOptions& options) {
    Layout layout;
    layout.options = options;
    layout.threshold = ChoiceThreshold(options.Amount());
    std::array<std::uint8_t, sound::kParameters.size()> leaderOf{};
    std::size_t listCount = 0;
    std::size_t pairCount = 0;
    for (const std::uint16_t index : kRewritten) {
        const Parameter& parameter = sound::kParameters[index];
        const Slot slot = SlotOf(parameter);
        const bool kept = options.KeepsParameter(parameter);
        const int leaderIndex = sound::LeaderIndexOf(parameter);
        const std::uint8_t leader = leaderIndex == sound::detail::kNoIndex
                                        ? kNoLeader
                                        : leaderOf[static_cast<std::size_t>(leaderIndex)];
        if (kLeads[index]) {
            leaderOf[index] = static_cast<std::uint8_t>(layout.leaderCount);
            layout.leaders[layout.leaderCount++] = {slot, kept ? 0u : layout.threshold};
        } else if (kept) {
            continue; // its bytes are parent 1's already
        } else if (IsList(index) && leader != kNoLeader) {
            layout.listFollowers[layout.listFollowerCount++] = {slot, leader};
        } else if (IsList(index)) {
            layout.lists[listCount++] = slot;
            ++layout.listsOfArea[static_cast<std::size_t>(slot.area) + 1];
        } else if (parameter.IsPair()) {
            layout.pairs[pairCount++] = {slot, leader};
            ++layout.pairsOfArea[static_cast<std::size_t>(slot.area) + 1];
        } else {
            layout.numberFollowers[layout.numberFollowerCount++] = {slot, leader};
        }
    }
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        layout.listsOfArea[area + 1] += layout.listsOfArea[area];
        layout.pairsOfArea[area + 1] += layout.pairsOfArea[area];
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

// One area of the parents and the child, each from the area's start.
struct AreaBytes {
    const Byte* first;
    const Byte* second;
    Byte* child;
};

class ChildAreas {
public:
    ChildAreas(const WholePlan& plan, const ChildSound& child)
        : areas_{{{plan.sound1->data(), plan.sound2->data(), child.sound.data()},
                  {plan.sound1->data() + kScene1Begin, plan.sound2->data() + plan.scenes.forScene1,
                   child.sound.data() + kScene1Begin},
                  {plan.sound1->data() + kScene2Begin, plan.sound2->data() + plan.scenes.forScene2,
                   child.sound.data() + kScene2Begin},
                  {plan.supplement1->data(), plan.supplement2->data(), child.supplement.data()}}} {}

    const AreaBytes& operator[](std::size_t area) const { return areas_[area]; }
    const AreaBytes& Of(const Slot& slot) const {
        return areas_[static_cast<std::size_t>(slot.area)];
    }

private:
    std::array<AreaBytes, kAreaCount> areas_;
};

// The area's bytes of parent 1, or of parent 2 when `takeSecond`, without
// a branch (which parent a child takes is as likely as not): a mask on the
// distance between them, so that one byte is read rather than both and a
// blend.
inline const Byte* ParentBytes(const AreaBytes& bytes, bool takeSecond) {
    const auto first = reinterpret_cast<std::uintptr_t>(bytes.first);
    const std::uintptr_t apart = reinterpret_cast<std::uintptr_t>(bytes.second) - first;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the mask is the point
    return reinterpret_cast<const Byte*>(first + (apart & -std::uintptr_t{takeSecond}));
}

// What each leader became in one child, for the parameters that follow it:
// whether its parents' values differ and whether the child took parent 2's.
// The last slot, kNoLeader's, counts as agreeing, so that what follows no
// list is crossed as itself.
struct LeaderOutcomes {
    std::array<bool, kLeaderCount + 1> differ{};
    std::array<bool, kLeaderCount + 1> tookSecond{};
};

LeaderOutcomes CrossLeaders(const Layout& layout, const ChildAreas& areas, std::uint64_t state) {
    LeaderOutcomes outcomes;
    for (std::size_t n = 0; n < layout.leaderCount; ++n) {
        const LeaderSlot& leader = layout.leaders[n];
        const AreaBytes& bytes = areas.Of(leader.slot);
        const std::size_t at = leader.slot.at;
        const bool second = leader.slot.draw.Below(state, leader.threshold);
        outcomes.differ[n] = bytes.first[at] != bytes.second[at];
        outcomes.tookSecond[n] = second;
        bytes.child[at] = ParentBytes(bytes, second)[at];
    }
    return outcomes;
}

// Calls cross(bytes, n) for each slot n of an area's share of a kind of
// slots (`ofArea` holds where each area's begin, then the end), with the
// area's bytes: found once an area rather than once a slot.
template <typename Cross>
void AreaByArea(const ChildAreas& areas, const std::array<std::size_t, kAreaCount + 1>& ofArea,
                Cross cross) {
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const AreaBytes bytes = areas[area];
        const std::size_t end = ofArea[area + 1]; // read once: the child's stores might move it
        for (std::size_t n = ofArea[area]; n < end; ++n)
            cross(bytes, n);
    }
}

// The bulk of the work: lists that follow nothing.
void CrossLists(const Layout& layout, const ChildAreas& areas, std::uint64_t state) {
    const std::uint32_t threshold = layout.threshold;
    AreaByArea(areas, layout.listsOfArea, [&](const AreaBytes& bytes, std::size_t n) {
        const Slot& slot = layout.lists[n];
        bytes.child[slot.at] = ParentBytes(bytes, slot.draw.Below(state, threshold))[slot.at];
    });
}

// A list that follows a leader whose parents differ takes the leader's
// parent; otherwise its values mean the same for both, and it is drawn.
void CrossListFollowers(const Layout& layout, const ChildAreas& areas, std::uint64_t state,
                        const LeaderOutcomes& outcomes) {
    for (std::size_t n = 0; n < layout.listFollowerCount; ++n) {
        const FollowerSlot& follower = layout.listFollowers[n];
        const AreaBytes& bytes = areas.Of(follower.slot);
        const std::size_t at = follower.slot.at;
        const bool second = outcomes.differ[follower.leader]
                                ? outcomes.tookSecond[follower.leader]
                                : follower.slot.draw.Below(state, layout.threshold);
        bytes.child[at] = ParentBytes(bytes, second)[at];
    }
}

// A one-byte number that follows a leader whose parents differ takes the
// leader's parent; otherwise the byte draw stands.
void CrossNumberFollowers(const Layout& layout, const ChildAreas& areas,
                          const LeaderOutcomes& outcomes) {
    for (std::size_t n = 0; n < layout.numberFollowerCount; ++n) {
        const FollowerSlot& follower = layout.numberFollowers[n];
        const AreaBytes& bytes = areas.Of(follower.slot);
        const std::size_t at = follower.slot.at;
        if (outcomes.differ[follower.leader])
            bytes.child[at] = ParentBytes(bytes, outcomes.tookSecond[follower.leader])[at];
    }
}

int PairValue(const Byte* bytes) {
    return sound::JoinPair(bytes[0], bytes[1]);
}

// A raw draw scaled onto 0 to values - 1: 31 bits of draw, so the top 31
// bits of the product.
std::uint32_t Scaled(std::uint32_t draw, std::uint32_t values) {
    return static_cast<std::uint32_t>((std::uint64_t{draw} * values) >> 31);
}

// One value between the parents', from parent 1's value to the amount's
// share of the way to parent 2's. Without a branch: which parent's value is
// the higher is as likely as not.
void DrawPair(const AreaBytes& bytes, std::size_t at, std::uint32_t draw, int amount) {
    if (!sound::IsSevenBit(bytes.first[at + 1]) || !sound::IsSevenBit(bytes.second[at + 1]))
        return;
    const int a = PairValue(bytes.first + at);
    const int b = PairValue(bytes.second + at);
    const int below = -static_cast<int>(b < a); // all ones where parent 2's lies below
    const auto distance = static_cast<std::uint32_t>(((b - a) ^ below) - below);
    const std::uint32_t reach = distance * static_cast<std::uint32_t>(amount) /
                                static_cast<std::uint32_t>(BreedingOptions::kFullAmount);
    const auto low = static_cast<std::uint32_t>(a) - (reach & static_cast<std::uint32_t>(below));
    const std::uint32_t value = low + Scaled(draw, reach + 1u);
    const sound::PairBytes pair = sound::SplitPair(value);
    bytes.child[at] = pair.high;
    bytes.child[at + 1] = pair.low;
}

// A two-byte number that follows a leader whose parents differ takes the
// leader's parent's bytes; otherwise it is drawn as a value.
void CrossPairs(const Layout& layout, const ChildAreas& areas, std::uint64_t state,
                const LeaderOutcomes& outcomes) {
    const int amount = layout.options.Amount();
    AreaByArea(areas, layout.pairsOfArea, [&](const AreaBytes& bytes, std::size_t n) {
        const FollowerSlot& pair = layout.pairs[n];
        const std::size_t at = pair.slot.at;
        if (outcomes.differ[pair.leader]) {
            const Byte* parent = ParentBytes(bytes, outcomes.tookSecond[pair.leader]);
            bytes.child[at] = parent[at];
            bytes.child[at + 1] = parent[at + 1];
        } else {
            DrawPair(bytes, at, pair.slot.draw.From(state), amount);
        }
    });
}

} // namespace

void PlanWhole(const ParentSound& parent1, const ParentSound& parent2,
               const BreedingOptions& options, PairedScenes scenes, WholePlan& plan) {
    plan = {options,        &parent1.sound,      &parent1.supplement,
            &parent2.sound, &parent2.supplement, scenes};
}

void ApplyWhole(const WholePlan& plan, std::uint64_t stateBefore, const ChildSound& child) {
    const Layout& layout = LayoutFor(plan.options);
    const ChildAreas areas(plan, child);
    const LeaderOutcomes outcomes = CrossLeaders(layout, areas, stateBefore);
    CrossLists(layout, areas, stateBefore);
    CrossListFollowers(layout, areas, stateBefore, outcomes);
    CrossNumberFollowers(layout, areas, outcomes);
    CrossPairs(layout, areas, stateBefore, outcomes);
}

} // namespace an1x
