#pragma once

#include <cassert>
#include <memory>

namespace hangars {

// Base of whatever a Ref can point at: scene objects, components, tweens, and any service that owns
// subscriptions or tweens.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

protected:
    // Makes every Ref read as null, ahead of the destructor.
    void Expire() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A borrowed pointer that reads as null once its target is destroyed. Whatever can outlive its target holds
// one. T need only be complete where a Ref is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        assert(Get() != nullptr);
        return Get();
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace hangars
