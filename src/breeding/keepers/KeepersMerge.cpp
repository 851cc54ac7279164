#include "breeding/keepers/KeepersMerge.h"

#include <algorithm>
#include <vector>

namespace an1x {
namespace {

using Ids = std::vector<std::size_t>;

// Numbers each distinct sound, so that the lists compare as numbers.
class SoundIds {
public:
    Ids Of(const Keepers& keepers) {
        Ids ids;
        ids.reserve(keepers.Size());
        for (std::size_t i = 0; i < keepers.Size(); ++i)
            ids.push_back(IdOf(keepers.At(i)));
        return ids;
    }
    std::size_t Count() const { return sounds_.size(); }

private:
    std::size_t IdOf(const KeptSound& sound) {
        const auto found = std::find_if(sounds_.begin(), sounds_.end(),
                                        [&](const KeptSound* known) { return *known == sound; });
        if (found != sounds_.end())
            return static_cast<std::size_t>(found - sounds_.begin());
        sounds_.push_back(&sound);
        return sounds_.size() - 1;
    }

    std::vector<const KeptSound*> sounds_;
};

Ids Counts(const Ids& ids, std::size_t distinct) {
    Ids counts(distinct, 0);
    for (const std::size_t id : ids)
        ++counts[id];
    return counts;
}

// The places of `onto` that stay once the keepers the change removed are
// gone: of each sound, the first keepers go, as many as the change removed.
Ids PlacesLeft(const Ids& ontoIds, const Ids& inBase, const Ids& inTarget) {
    Ids toRemove(inBase.size(), 0);
    for (std::size_t id = 0; id < inBase.size(); ++id)
        toRemove[id] = inBase[id] > inTarget[id] ? inBase[id] - inTarget[id] : 0;
    Ids left;
    for (std::size_t i = 0; i < ontoIds.size(); ++i) {
        if (toRemove[ontoIds[i]] > 0)
            --toRemove[ontoIds[i]];
        else
            left.push_back(i);
    }
    return left;
}

// Which keepers of `target` the change left in their order among the
// others: the longest run, in order, that `target` shares with what `base`
// kept. The others it moved.
std::vector<bool> LeftInOrder(const Ids& keptInBase, const Ids& keptInTarget) {
    const std::size_t n = keptInBase.size();
    const std::size_t m = keptInTarget.size();
    // longest[i][j]: the longest common run of keptInBase from i and
    // keptInTarget from j.
    std::vector<Ids> longest(n + 1, Ids(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            longest[i][j] = keptInBase[i] == keptInTarget[j]
                                ? longest[i + 1][j + 1] + 1
                                : std::max(longest[i + 1][j], longest[i][j + 1]);
    std::vector<bool> inOrder(m, false);
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (keptInBase[i] == keptInTarget[j]) {
            inOrder[j] = true;
            ++i;
            ++j;
        } else if (longest[i + 1][j] >= longest[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return inOrder;
}

// How `target`'s keepers meet what is left of `onto`.
struct Matching {
    // Per place left of `onto`: kNone for a keeper only `onto` has, kMoved
    // for one the change moved, else the rank, in `target`'s order, of the
    // keeper of `target` that stays there.
    Ids ranks;
    // The keepers the change added or moved (as indices into `target`),
    // grouped by the rank of the staying keeper they go before; the last
    // group goes at the end.
    std::vector<Ids> before;
    // Per keeper of `target`, whether the change added it.
    std::vector<bool> added;
};

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kMoved = kNone - 1;

// Each keeper of `target` is one that `base` had (the first of its sound,
// up to as many as `base` had) or one that the change added. One that
// `base` had is matched with the keeper of the same sound and rank among
// those left of `onto`; when there is none, another copy has removed it.
// A matched keeper stays where `onto` has it, unless the change moved it;
// moved and added keepers go before the staying keeper that follows them in
// `target`.
// The keepers of `target` that `base` had, in `target`'s order: of each
// sound the first ones, up to as many as `base` had. Sets `places` to where
// each stands in `target`.
Ids KeptInTarget(const Ids& targetIds, const Ids& inBase, Ids& places) {
    Ids kept;
    Ids seen(inBase.size(), 0);
    for (std::size_t j = 0; j < targetIds.size(); ++j)
        if (seen[targetIds[j]]++ < inBase[targetIds[j]]) {
            kept.push_back(targetIds[j]);
            places.push_back(j);
        }
    return kept;
}

// The keepers of `base` that `target` still has, in `base`'s order: of each
// sound the last ones, as `onto` loses the first.
Ids KeptInBase(const Ids& baseIds, const Ids& inBase, const Ids& keptOfSound) {
    Ids toSkip(inBase.size(), 0);
    for (std::size_t id = 0; id < inBase.size(); ++id)
        toSkip[id] = inBase[id] - keptOfSound[id];
    Ids kept;
    for (const std::size_t id : baseIds)
        if (toSkip[id] > 0)
            --toSkip[id];
        else
            kept.push_back(id);
    return kept;
}

Matching Match(const Ids& baseIds, const Ids& targetIds, const Ids& inBase, const Ids& ontoIds,
               const Ids& left) {
    const std::size_t distinct = inBase.size();
    Ids targetOfKept;
    const Ids keptInTarget = KeptInTarget(targetIds, inBase, targetOfKept);
    const std::vector<bool> inOrder =
        LeftInOrder(KeptInBase(baseIds, inBase, Counts(keptInTarget, distinct)), keptInTarget);

    std::vector<Ids> placesOf(distinct);
    for (std::size_t k = 0; k < left.size(); ++k)
        placesOf[ontoIds[left[k]]].push_back(k);
    Matching matching;
    matching.ranks.assign(left.size(), kNone);
    matching.added.assign(targetIds.size(), false);
    Ids used(distinct, 0);
    std::size_t rank = 0;
    std::size_t kept = 0;
    Ids waiting; // moved or added keepers before the next staying one
    const auto settle = [&](std::size_t group) {
        if (matching.before.size() <= group)
            matching.before.resize(group + 1);
        for (const std::size_t j : waiting)
            matching.before[group].push_back(j);
        waiting.clear();
    };
    for (std::size_t j = 0; j < targetIds.size(); ++j) {
        const std::size_t id = targetIds[j];
        const bool isKept = kept < targetOfKept.size() && targetOfKept[kept] == j;
        if (!isKept) {
            matching.added[j] = true;
            waiting.push_back(j);
            continue;
        }
        const bool stays = inOrder[kept++];
        if (used[id] >= placesOf[id].size())
            continue; // another copy removed it
        const std::size_t place = placesOf[id][used[id]++];
        if (stays) {
            settle(rank);
            matching.ranks[place] = rank++;
        } else {
            matching.ranks[place] = kMoved;
            waiting.push_back(j);
        }
    }
    settle(rank);
    return matching;
}

bool SameBank(const Keepers& one, const Keepers& other) {
    if (one.Base() == other.Base())
        return true;
    return one.Base() != nullptr && other.Base() != nullptr &&
           one.Base()->Contents() == other.Base()->Contents();
}

} // namespace

MergedKeepers MergeKeepers(const Keepers& base, const Keepers& target, const Keepers& onto) {
    SoundIds ids;
    const Ids baseIds = ids.Of(base);
    const Ids targetIds = ids.Of(target);
    const Ids ontoIds = ids.Of(onto);
    const Ids inBase = Counts(baseIds, ids.Count());
    const Ids left = PlacesLeft(ontoIds, inBase, Counts(targetIds, ids.Count()));
    const Matching matching = Match(baseIds, targetIds, inBase, ontoIds, left);

    MergedKeepers merged;
    std::vector<KeptSound> kept;
    // Moved keepers always find their room again; added ones what is left.
    std::size_t room = Keepers::kCapacity - std::min(left.size(), Keepers::kCapacity);
    const auto addGroup = [&](const Ids& group) {
        for (const std::size_t j : group) {
            if (matching.added[j] && room == 0) {
                ++merged.dropped;
                continue;
            }
            room -= matching.added[j] ? 1 : 0;
            kept.push_back(target.At(j));
        }
    };
    for (std::size_t k = 0; k < left.size(); ++k) {
        const std::size_t rank = matching.ranks[k];
        if (rank == kMoved)
            continue;
        if (rank != kNone)
            addGroup(matching.before[rank]);
        kept.push_back(onto.At(left[k]));
    }
    addGroup(matching.before.back());

    // The bank around the keepers follows the change, unless `onto` has
    // another one and keeps some of its keepers.
    const bool ontoKeepsItsBank = !left.empty() && !SameBank(onto, base);
    auto bank = ontoKeepsItsBank || target.Empty() ? onto.SharedBase() : target.SharedBase();
    merged.keepers = Keepers::Restore(std::move(bank), std::move(kept));
    return merged;
}

Keepers SharedKeepers(const Keepers& mine, const Keepers& theirs) {
    std::vector<bool> used(theirs.Size(), false);
    std::vector<KeptSound> shared;
    for (std::size_t i = 0; i < mine.Size(); ++i)
        for (std::size_t j = 0; j < theirs.Size(); ++j)
            if (!used[j] && theirs.At(j) == mine.At(i)) {
                used[j] = true;
                shared.push_back(mine.At(i));
                break;
            }
    return shared.empty() ? Keepers() : Keepers::Restore(mine.SharedBase(), std::move(shared));
}

} // namespace an1x
