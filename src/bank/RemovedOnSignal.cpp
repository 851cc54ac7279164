#include "bank/RemovedOnSignal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace an1x {
namespace {

using Char = std::filesystem::path::value_type;

// Files being saved at once: a save from the window, the keepers file.
constexpr std::size_t kSlotCount = 8;
constexpr std::size_t kPathCapacity = 4096;
constexpr std::array kSignals = {SIGINT, SIGTERM};

static_assert(std::atomic<bool>::is_always_lock_free, "read by a signal handler");

// A path the handler may read at any moment: it is written whole before the
// slot is armed.
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> armed{false};
    std::array<Char, kPathCapacity> path{};
};

std::array<Slot, kSlotCount> slots;

void Remove(const Char* path) {
#ifdef _WIN32
    _wunlink(path);
#else
    ::unlink(path);
#endif
}

extern "C" void RemoveAndEnd(int signal) {
    for (Slot& slot : slots)
        if (slot.armed.load(std::memory_order_acquire))
            Remove(slot.path.data());
            // The handler has given the signal back its default action, which ends
            // the program once this returns.
#ifdef _WIN32
    std::signal(signal, SIG_DFL);
#endif
    std::raise(signal);
}

// Takes each signal over where its action is the default, each time a file
// is to be looked after: the program may have given it back meanwhile.
void TakeSignalsOver() {
    for (const int signal : kSignals) {
#ifdef _WIN32
        const auto previous = std::signal(signal, RemoveAndEnd);
        if (previous != SIG_DFL && previous != RemoveAndEnd && previous != SIG_ERR)
            std::signal(signal, previous);
#else
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0 || (previous.sa_flags & SA_SIGINFO) != 0 ||
            previous.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
        ::sigaction(signal, &action, nullptr);
#endif
    }
}

} // namespace

RemovedOnSignal::RemovedOnSignal(const std::filesystem::path& path) {
    TakeSignalsOver();
    const auto& native = path.native();
    if (native.size() >= kPathCapacity)
        return;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Slot& slot = slots[index];
        if (slot.taken.exchange(true))
            continue;
        std::copy(native.begin(), native.end(), slot.path.begin());
        slot.path[native.size()] = Char{};
        slot.armed.store(true, std::memory_order_release);
        slot_ = static_cast<int>(index);
        return;
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ < 0)
        return;
    Slot& slot = slots[static_cast<std::size_t>(slot_)];
    slot.armed.store(false, std::memory_order_release);
    slot.taken.store(false);
}

} // namespace an1x
