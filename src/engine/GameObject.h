#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace hangars {

class Scene;

// A named place in the scene with components and children. Its parent owns it; the scene owns the roots.
//
// An object is drawn before its children. Among siblings the greater depth is in front, then the smaller
// local z, then the one added later. The pointer hits them in the same order.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag;
    Vec3 localPosition{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    float localAngle = 0;  // Degrees, counter-clockwise.
    int depth = 0;

    GameObject(Scene& scene, GameObject* parent, std::string name);

    // Hierarchy.
    GameObject& CreateChild(std::string childName, Vec2 at = {0, 0});
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // The first object of that name at any level below, active or not. "Top/BtnBack" looks for the one
    // below the other.
    GameObject* FindChild(std::string_view path) const;
    bool IsWithin(const GameObject& ancestor) const;  // An object is within itself.
    void SetParent(GameObject& parent, bool keepWorldPlacement = false);

    // Life cycle.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool isActive);
    // Takes effect at the end of the frame; the routines of the object and its children end at once.
    void Destroy();
    // Whether it or a parent has been destroyed and only waits for the end of the frame to go.
    bool IsDoomed() const { return isDoomed_; }
    // Makes the object a root that outlives scene loads.
    void KeepAcrossScenes();

    // Placement in the world.
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Angle() const;
    void SetAngle(float worldDegrees);
    Vec3 WorldToLocal(Vec3 world) const;

    // Components. On an active object a new component wakes at once, unless the scene is being assembled.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        using Inherited = void (Component::*)();
        auto* component = new T(std::forward<Arguments>(arguments)...);
        constexpr bool keepsStart = requires { requires std::same_as<decltype(&T::Start), Inherited>; };
        constexpr bool keepsUpdate = requires { requires std::same_as<decltype(&T::Update), Inherited>; };
        constexpr bool keepsFixed = requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
        Adopt(component, {!keepsStart, !keepsUpdate, !keepsFixed});
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    // On this object and below it, active or not, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachComponentInChildren([&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void ForEachComponentInChildren(const std::function<void(Component&)>& visit) const;
    bool IsAwaitingStart() const;

private:
    friend class Component;
    friend class Scene;
    friend class Scheduler;

    void Adopt(Component* component, Component::Steps steps);
    void MoveUnder(GameObject* parent);
    void RefreshActive();
    void MarkActive();
    void RefreshComponents();
    void MarkDoomed();
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    Scene& scene_;
    GameObject* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_;
    bool isKept_ = false;
    bool isDoomed_ = false;
};

}  // namespace hangars
