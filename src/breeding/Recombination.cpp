#include "breeding/Recombination.h"

#include "breeding/LightMutation.h"
#include "breeding/SoundLayout.h"
#include "sound/ParameterTable.h"
#include "sound/SoundView.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace an1x {
namespace {

using sound::Kind;
using sound::Parameter;

constexpr std::size_t kCount = sound::kParameters.size();
constexpr int kNoLeader = -1;
constexpr std::uint32_t kFullDraw = std::uint32_t{1} << 31;
constexpr int kPercent = 100;
// Free EG fractions in 1024ths.
constexpr int kFractionBits = 10;
constexpr int kWhole = 1 << kFractionBits;

// A draw scaled onto 0 to values - 1.
std::uint32_t Scaled(std::uint32_t draw, std::uint32_t values) {
    return static_cast<std::uint32_t>((std::uint64_t{draw} * values) >> 31);
}

bool IsKept(const BreedingOptions& options, const Parameter& parameter) {
    return options.Keeps(sound::SectionAt(parameter.offset)) || options.KeepsGroup(parameter.group);
}

bool IsValidPair(const sound::SoundView& sound, const Parameter& parameter) {
    return parameter.size != 2 || sound.At(parameter.offset + 1u) < sound::kPairRadix;
}

// One number between X's value and the far point the direction gives.
int DrawNumber(int a, int b, Direction direction, ValueRange range, std::uint32_t draw) {
    int far = direction == Direction::Towards ? a + (b - a) * kTowardsQuarters / 4 : a - (b - a);
    far = std::clamp(far, range.min, range.max);
    const int low = std::min(a, far);
    const int high = std::max(a, far);
    const int value =
        low + static_cast<int>(Scaled(draw, static_cast<std::uint32_t>(high - low + 1)));
    return std::clamp(value, range.min, range.max);
}

// Every point of a track moved by one fraction of its distance: towards Y
// by up to three quarters, or away by up to the whole distance.
void DrawTrack(const sound::SoundView& x, const sound::SoundView& y, const Parameter& track,
               Direction direction, std::uint32_t draw, sound::MutableSoundView& out) {
    const int steps = direction == Direction::Towards ? kWhole * kTowardsQuarters / 4 : kWhole;
    const int fraction = static_cast<int>(Scaled(draw, static_cast<std::uint32_t>(steps + 1)));
    const int sign = direction == Direction::Towards ? 1 : -1;
    for (std::size_t k = track.offset; k < track.End(); ++k) {
        const int a = x.At(k);
        const int moved = a + sign * (y.At(k) - a) * fraction / kWhole;
        out.At(k) = static_cast<Byte>(std::clamp(moved, int{track.min}, int{track.max}));
    }
}

struct Table {
    std::array<std::int16_t, kCount> leaders{};
};

constexpr Table kTable = [] {
    Table table;
    for (std::size_t i = 0; i < kCount; ++i) {
        const int leader = sound::LeaderIndexOf(sound::kParameters[i]);
        table.leaders[i] =
            static_cast<std::int16_t>(leader == sound::detail::kNoIndex ? kNoLeader : leader);
    }
    return table;
}();

class Recombiner {
public:
    Recombiner(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, SoundCopy& child)
        : x_(x.sound, x.supplement), y_(y.sound, y.supplement), direction_(direction),
          options_(options), out_(child.sound, child.supplement) {}

    void Run(const std::array<std::uint32_t, kCount>& draws) {
        // Lists first, so that the ranges of the numbers are those of the
        // child's own types.
        for (std::size_t i = 0; i < kCount; ++i)
            if (sound::kParameters[i].kind == Kind::List && kTable.leaders[i] == kNoLeader)
                List(i, draws[i]);
        for (std::size_t i = 0; i < kCount; ++i) {
            const Parameter& parameter = sound::kParameters[i];
            if (Fixed(parameter) ||
                (parameter.kind == Kind::List && kTable.leaders[i] == kNoLeader))
                continue;
            if (const int leader = kTable.leaders[i];
                leader != kNoLeader && !Agree(sound::kParameters[static_cast<std::size_t>(leader)]))
                Follow(parameter, fromY_[static_cast<std::size_t>(leader)]);
            else if (parameter.kind == Kind::List)
                List(i, draws[i]);
            else if (parameter.kind == Kind::Points)
                DrawTrack(x_, y_, parameter, direction_, draws[i], out_);
            else
                Number(parameter, draws[i]);
        }
    }

private:
    bool Fixed(const Parameter& parameter) const {
        return parameter.offset == sound::kModeByte || NeverChanged(parameter) ||
               IsKept(options_, parameter);
    }

    bool Agree(const Parameter& parameter) const {
        return x_.Value(parameter) == y_.Value(parameter);
    }

    void List(std::size_t index, std::uint32_t draw) {
        const Parameter& parameter = sound::kParameters[index];
        if (Fixed(parameter) || Agree(parameter) || direction_ == Direction::Away)
            return;
        const bool fromY = Scaled(draw, kPercent) < kListFromYPercent;
        fromY_[index] = fromY;
        if (fromY)
            out_.SetValue(parameter, y_.Value(parameter));
    }

    void Follow(const Parameter& parameter, bool fromY) {
        if (fromY)
            for (std::size_t k = parameter.offset; k < parameter.End(); ++k)
                out_.At(k) = y_.At(k);
    }

    void Number(const Parameter& parameter, std::uint32_t draw) {
        if (!IsValidPair(x_, parameter) || !IsValidPair(y_, parameter))
            return;
        const int a = x_.Value(parameter);
        const int b = y_.Value(parameter);
        if (a == b)
            return;
        const ValueRange range = LegalRange(parameter, out_.View());
        out_.SetValue(parameter, DrawNumber(a, b, direction_, range, draw));
    }

    sound::SoundView x_;
    sound::SoundView y_;
    Direction direction_;
    const BreedingOptions& options_;
    sound::MutableSoundView out_;
    std::bitset<kCount> fromY_;
};

} // namespace

void Recombine(const SoundCopy& x, const SoundCopy& y, Direction direction,
               const BreedingOptions& options, RandomSource& random, SoundCopy& child) {
    const SoundCopy paired = PairedWith(x, y);
    std::array<std::uint32_t, kCount> draws;
    random.ForEachR31(kCount, [&draws](std::size_t k, std::uint32_t draw) { draws[k] = draw; });
    child = x;
    Recombiner(x, paired, direction, options, child).Run(draws);
}

} // namespace an1x
