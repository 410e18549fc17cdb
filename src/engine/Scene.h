#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace hangars {

// Builds an object below a parent and wires it: a plane, a list row, a wheel screen.
using Template = std::function<GameObject&(GameObject& parent)>;

// Owns the objects of the scene that is loaded and those kept across loads, and runs their steps. The engine
// owns it.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    // Raised when the old scene is gone and the new one has been built and has woken.
    Event<> loaded;

    static Scene& Get();

    // Scenes and templates by name.
    void Register(std::string name, Builder builder);
    void RegisterTemplate(std::string path, Template objectTemplate);
    const Template* FindTemplate(std::string_view path) const;
    // Replaces the scene at the end of this frame. Of several requests the last counts.
    void Load(std::string name);
    const std::string& Name() const { return name_; }
    // From a request to load a scene until that scene's first frame has run its Start steps.
    bool IsChanging() const { return requested_.has_value() || isFresh_; }

    // A root measured in world units.
    GameObject& CreateRoot(std::string name);
    // A root whose children are laid out in design units about the centre of the screen, with a camera of
    // its own on it that takes the pointer. Screens of greater depth lie in front.
    GameObject& CreateScreen(std::string name, int cameraDepth = 0);
    // Nothing that is created inside wakes until all of it is built and wired. Then each Required field of
    // what was built must be set.
    void Assemble(const std::function<void()>& build);
    GameObject& Instantiate(const Template& objectTemplate, GameObject& parent);

    // The first object of that name that is active in the hierarchy.
    GameObject* Find(std::string_view name) const;

    template <class T>
    T* FindComponent(std::string_view objectName) const {
        const GameObject* object = Find(objectName);
        return object ? object->Get<T>() : nullptr;
    }

    // Every component of that class, on active objects or not.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& root : roots_) {
            for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunDestructions();
    void RunRequestedLoad();
    void Broadcast(const std::function<void(Component&)>& tell);
    void DestroyEverything();
    void Free(GameObject& object);
    static void RunStep(const std::vector<Ref<Component>>& components, void (Component::*step)());
    static GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& objects,
                                 std::string_view name);

    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, Template, std::less<>> templates_;
    std::string name_;
    std::optional<std::string> requested_;
    bool isFresh_ = false;

    std::vector<std::unique_ptr<GameObject>> roots_;
    int assemblyLevel_ = 0;
    std::vector<Ref<Component>> asleep_;
    std::vector<Ref<Component>> wired_;  // Those built in the assembly that have Required fields.
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Component>> fixedUpdating_;
    std::vector<Ref<GameObject>> doomed_;
};

}  // namespace hangars
