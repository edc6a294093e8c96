#pragma once
// Synchronous notifications. Subscribe returns a Subscription that unsubscribes when destroyed, so a
// component that keeps its subscriptions as members is never called after it dies. A raise calls
// the handlers subscribed when it began, in subscription order, skipping any that were removed
// during the raise; handlers added during a raise wait for the next one.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : m_unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& o) noexcept : m_unsubscribe(std::exchange(o.m_unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            m_unsubscribe = std::exchange(o.m_unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (m_unsubscribe) std::exchange(m_unsubscribe, nullptr)();
    }
    bool Active() const { return static_cast<bool>(m_unsubscribe); }

private:
    std::function<void()> m_unsubscribe;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        m_state->slots.push_back(slot);
        std::weak_ptr<State> weakState = m_state;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto s = weakSlot.lock();
            if (!s) return;
            s->alive = false;
            if (auto state = weakState.lock()) {
                auto& v = state->slots;
                for (auto it = v.begin(); it != v.end(); ++it) {
                    if (*it == s) { v.erase(it); break; }
                }
            }
        });
    }

    void Raise(Args... args) const {
        // The snapshot keeps each slot alive through its call; most events have a handler or
        // two, so those are held on the stack rather than in a fresh vector.
        const std::vector<std::shared_ptr<Slot>>& slots = m_state->slots;
        const size_t count = slots.size();
        if (count == 0) return;
        if (count <= k_stackSlots) {
            std::array<std::shared_ptr<Slot>, k_stackSlots> snapshot;
            std::copy(slots.begin(), slots.end(), snapshot.begin());
            for (size_t i = 0; i < count; ++i) {
                if (snapshot[i]->alive) snapshot[i]->handler(args...);
            }
            return;
        }
        const auto snapshot = slots;
        for (const auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    size_t HandlerCount() const { return m_state->slots.size(); }
    void Clear() {
        for (auto& s : m_state->slots) s->alive = false;
        m_state->slots.clear();
    }

private:
    static constexpr size_t k_stackSlots = 4;

    struct Slot {
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> m_state;
};

}  // namespace engine
