#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace an1x {

// A subscription to a Notifier: its listener is called until the handle
// ends, by going out of scope or by End. The handle may outlive what it
// subscribed to; ending it then does nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            end_ = std::exchange(other.end_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { End(); }

    void End() {
        if (const std::function<void()> end = std::exchange(end_, {}))
            end();
    }

private:
    std::function<void()> end_;
};

// Tells every listener of each `Event`, in the order they subscribed. A
// listener may subscribe others or end subscriptions, its own too, while it
// is told: one that ends is not called again, one that starts is called from
// the next event on. A copy starts with no listeners of its own.
template <typename Event> class Notifier {
public:
    using Listener = std::function<void(const Event&)>;

    Notifier() = default;
    Notifier(const Notifier&) : Notifier() {}
    Notifier& operator=(const Notifier&) { return *this; }

    Subscription Subscribe(Listener listener) {
        const std::uint64_t id = nextId_++;
        listeners_->push_back({id, std::make_shared<const Listener>(std::move(listener))});
        return Subscription([weak = std::weak_ptr<Entries>(listeners_), id] {
            if (const std::shared_ptr<Entries> listeners = weak.lock())
                std::erase_if(*listeners, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    void Notify(const Event& event) const {
        // Held here, so that a listener that ends the notifier's owner does
        // not pull the list away from under the loop.
        const std::shared_ptr<Entries> listeners = listeners_;
        const Entries told = *listeners;
        for (const Entry& entry : told)
            if (std::ranges::any_of(*listeners,
                                    [&](const Entry& now) { return now.id == entry.id; }))
                (*entry.listener)(event);
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const Listener> listener;
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<Entries> listeners_ = std::make_shared<Entries>();
    std::uint64_t nextId_ = 0;
};

} // namespace an1x
