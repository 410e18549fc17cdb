#pragma once

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Service.h"

namespace hangars {

// Base of a component of which a scene has one, and is given one if it has none. T states its `kTypeName`.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = Service<Slot>().instance;
        if (!instance) instance = &FindOrCreate();
        return *instance;
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    static T& FindOrCreate() {
        const std::vector<T*> all = Scene::Get().FindAll<T>();
        if (all.empty()) return Scene::Get().CreateRoot(std::string("_") + T::kTypeName).template Add<T>();
        if (all.size() > 1) LogError("There is more than one {} in the scene.", T::kTypeName);
        return *all.front();
    }
};

}  // namespace hangars
