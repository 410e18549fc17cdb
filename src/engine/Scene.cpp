/*
 * Owns the root objects and drives their components through building, starting, updating and
 * destruction. Load only notes a name; RunRequestedLoad later destroys the roots that are not
 * kept, runs the builder inside Assemble and raises loaded. Components wait in lists of Refs,
 * which read as null once their target is gone, so the loops test an entry before using it.
 * Destruction likewise goes through a list, doomed_, which RunDestructions empties in batches.
 */
#include "engine/Scene.h"

#include "engine/Camera.h"
#include "engine/EngineParts.h"
#include "engine/draw/Pictures.h"

namespace hangars {
namespace {

void DropDestroyed(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](const auto& component) { return !component; });
}

}  // namespace

Scene& Scene::Get() { return CurrentParts().scene; }

void Scene::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

void Scene::RegisterTemplate(std::string path, Template objectTemplate) {
    templates_[std::move(path)] = std::move(objectTemplate);
}

const Template* Scene::FindTemplate(std::string_view path) const {
    const auto found = templates_.find(path);
    return found == templates_.end() ? nullptr : &found->second;
}

void Scene::Load(std::string name) {
    if (builders_.contains(name)) {
        requested_ = std::move(name);
    } else {
        LogMissing("scene", name);
    }
}

GameObject& Scene::CreateRoot(std::string name) {
    return *roots_.emplace_back(std::make_unique<GameObject>(*this, nullptr, std::move(name)));
}

GameObject& Scene::CreateScreen(std::string name, int cameraDepth) {
    GameObject& root = CreateRoot(std::move(name));
    root.localScale = Vec3(1 / Screen::Get().DesignUnitsPerWorldUnit());
    auto& camera = root.Add<Camera>();
    camera.content = &root;
    camera.depth = cameraDepth;
    camera.takesPointer = true;
    return root;
}

void Scene::Assemble(const std::function<void()>& build) {
    ++assemblyLevel_;
    build();
    // Only the outermost assembly goes on, so a template instantiated inside a builder wakes
    // together with the rest.
    if (--assemblyLevel_ > 0) return;
    // Both lists are taken out before they are walked, so whatever joins them meanwhile does not
    // disturb the loop. All wiring is checked before the first component is refreshed.
    for (const Component* component : std::exchange(wired_, {})) {
        if (component) component->CheckWiring();
    }
    for (Component* component : std::exchange(asleep_, {})) {
        if (component) component->Refresh();
    }
}

GameObject& Scene::Instantiate(const Template& objectTemplate, GameObject& parent) {
    GameObject* object = nullptr;
    Assemble([&] { object = &objectTemplate(parent); });
    return *object;
}

GameObject* Scene::Find(std::string_view name) const { return FindAmong(roots_, name); }

GameObject* Scene::FindAmong(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
    for (const auto& object : objects) {
        // An inactive or doomed object hides its whole subtree from the search.
        if (!object->activeInHierarchy_ || object->isDoomed_) continue;
        if (object->name == name) return object.get();
        if (GameObject* found = FindAmong(object->children_, name)) return found;
    }
    return nullptr;
}

// A Start may switch on other objects, whose own Start then runs in this frame too.
void Scene::RunStarts() {
    isFresh_ = false;
    for (bool anyStarted = true; std::exchange(anyStarted, false);) {
        // Walked by index because a Start may append to the list. Entries that are not running
        // stay for a later call.
        for (std::size_t i = 0; i < starting_.size(); ++i) {
            Component* component = starting_[i];
            if (!component || !component->isRunning_) continue;
            // Cleared first so that no later pass starts it again; with steps_.start down, RunStep
            // lets it through from now on.
            starting_[i] = nullptr;
            component->steps_.start = false;
            component->Start();
            anyStarted = true;
        }
        DropDestroyed(starting_);
    }
}

void Scene::RunStep(const std::vector<Ref<Component>>& components, void (Component::*step)()) {
    // The count is taken first, so components added during the step wait for the next one.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component && component->isRunning_ && !component->steps_.start) (component->*step)();
    }
}

void Scene::RunFixedUpdates() { RunStep(fixedUpdating_, &Component::FixedUpdate); }
void Scene::RunUpdates() { RunStep(updating_, &Component::Update); }

// All of a batch are told before any is freed, so an OnDisable or OnDestroy can still use its neighbours.
void Scene::RunDestructions() {
    while (!doomed_.empty()) {
        const std::vector<Ref<GameObject>> batch = std::exchange(doomed_, {});
        for (GameObject* object : batch) {
            if (object) object->SetActive(false);
        }
        for (GameObject* object : batch) {
            if (!object) continue;
            for (Component* component : object->GetAllInChildren<Component>()) {
                // The flag is lowered before the call, so OnDestroy does not repeat, and a
                // component that is not awake gets none.
                if (std::exchange(component->isAwake_, false)) component->OnDestroy();
            }
        }
        CurrentParts().scheduler.Sweep();
        for (const Ref<GameObject>& object : batch) {
            // Null if it was freed along with a doomed parent earlier in the batch.
            if (object) Free(*object);
        }
        DropDestroyed(updating_);
        DropDestroyed(fixedUpdating_);
    }
}

void Scene::Free(GameObject& object) {
    object.MoveUnder(nullptr);
    // Takes the last root, so MoveUnder(nullptr) must have left this object there.
    const std::unique_ptr<GameObject> owned = std::move(roots_.back());
    roots_.pop_back();
}

void Scene::RunRequestedLoad() {
    if (!requested_) return;
    for (const auto& root : roots_) {
        if (!root->isKept_) root->Destroy();
    }
    RunDestructions();

    Pictures::Get().Release();
    CurrentParts().needsPreparing = true;
    // Emptied before the builder runs, so a Load called from it stands as a new request.
    name_ = *std::exchange(requested_, std::nullopt);
    isFresh_ = true;
    Assemble([this] { builders_.at(name_)(*this); });
    RunDestructions();
    loaded.Raise();
}

void Scene::Broadcast(const std::function<void(Component&)>& tell) {
    for (Component* component : FindAll<Component>()) {
        if (component->isRunning_) tell(*component);
    }
}

void Scene::DestroyEverything() {
    // Repeats because an OnDestroy may create new roots; kept roots go too.
    while (!roots_.empty()) {
        for (const auto& root : roots_) root->Destroy();
        RunDestructions();
    }
}

}  // namespace hangars
