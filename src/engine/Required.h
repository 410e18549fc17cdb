#pragma once

#include <cassert>

#include "engine/Component.h"

namespace hangars {

// A reference that whoever builds the component must set. Once a scene or a template has been assembled,
// and before anything in it wakes, the scene logs an error for each one that is still null, naming the
// component, its object and the field. It reads like the pointer it holds. A reference that may stay null
// is a plain pointer, tested before use.
template <class T>
class Required : public RequiredField {
public:
    // Declared as a field: `Required<Text> label{this, "label"};`.
    Required(Component* owner, const char* name) : RequiredField(*owner, name) {}
    // Declared as a field of a RequiredGroup, in the same way.
    Required(RequiredGroup* group, const char* name) : RequiredField(*group, name) {}

    // Takes the other's target, and stays on its own component's list.
    Required& operator=(const Required& other) {
        if (this != &other) *this = other.Get();
        return *this;
    }
    Required& operator=(T* target) {
        target_ = target;
        Note(target != nullptr);
        return *this;
    }

    T* Get() const { return target_; }
    operator T*() const { return target_; }
    T* operator->() const {
        assert(target_ != nullptr);
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
};

}  // namespace hangars
