#pragma once

#include <vector>

#include "engine/GameObject.h"

namespace hangars {

// Operations on an object's children that the mini game's screens and widgets share.
struct UIExtension {
    // They go at the end of the frame. Children added before then stay.
    static void CleanUpChilds(GameObject& t) {
        for (const auto& child : t.Children()) child->Destroy();
    }

    // In hierarchy order.
    template <class T>
    static std::vector<Ref<T>> ChildsOf(const GameObject& t) {
        const std::vector<T*> found = t.GetAllInChildren<T>();
        return {found.begin(), found.end()};
    }
};

}  // namespace hangars
