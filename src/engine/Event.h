#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace hangars {

// A list of handlers, each of which ends with its owner. A handler may subscribe, unsubscribe or destroy the
// event while it is being raised.
template <class... Values>
class Event {
public:
    void Subscribe(const Object& owner, std::function<void(Values...)> handler) {
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{&owner, std::move(handler)}));
    }

    void Unsubscribe(const Object& owner) {
        for (const auto& subscription : subscriptions_) {
            if (subscription->owner.Get() == &owner) subscription->owner = nullptr;
        }
    }

    void Raise(Values... values) const {
        for (const auto& subscription : std::vector(subscriptions_)) {
            if (subscription->owner) subscription->handler(values...);
        }
    }

private:
    struct Subscription {
        Ref<const Object> owner;
        std::function<void(Values...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace hangars
