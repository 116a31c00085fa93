// A typed event with subscribers: how core tells the subsystems above it (the screens, first) what
// happened in play without naming them. A subscription lasts as long as its token.
#pragma once

#include "core/GameLayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tabby {

template <class Event>
class Signal {
    struct Slot {
        uint64_t id;
        std::function<void(const Event&)> handler;
    };
    using Slots = std::vector<Slot>;

  public:
    // Move-only; dropping it (with its owner) ends the subscription, even after the signal is gone.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                slots_ = std::move(other.slots_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Subscription() { Reset(); }
        void Reset() {
            if (auto slots = slots_.lock())
                std::erase_if(*slots, [this](const Slot& s) { return s.id == id_; });
            slots_.reset();
            id_ = 0;
        }
        bool active() const { return !slots_.expired(); }

      private:
        friend class Signal;
        std::weak_ptr<Slots> slots_;
        uint64_t id_ = 0;
    };

    [[nodiscard]] Subscription Subscribe(std::function<void(const Event&)> handler) {
        Subscription s;
        s.slots_ = slots_;
        s.id_ = ++lastId_;
        slots_->push_back({s.id_, std::move(handler)});
        return s;
    }

    // Every subscriber in the order they subscribed; how many heard it. A subscriber that joins or leaves
    // while the event is delivered takes effect from the next one.
    int Publish(const Event& event) const {
        const Slots now = *slots_;
        for (const Slot& s : now) s.handler(event);
        return static_cast<int>(now.size());
    }

    int subscribers() const { return static_cast<int>(slots_->size()); }

  private:
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
    uint64_t lastId_ = 0;
};

}  // namespace tabby
