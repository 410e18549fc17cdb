/*
 * Keeps a tree of objects in which each list of unique_ptr owns the objects in it. World placement
 * is not stored: it is worked out on request by walking up to the root. Whether an object is
 * active or doomed is stored in each object instead, and is pushed down the branch when it
 * changes. MoveUnder changes only the ownership and the parent, so its callers read world values
 * before it and refresh the active state after it.
 */
#include "engine/GameObject.h"

#include "engine/EngineParts.h"

namespace hangars {
namespace {

// What all the objects down to this one do to z: they scale it and shift it.
struct DepthMapping {
    float scale = 1;
    float origin = 0;
};

// Recurses to the root, where a null object gives scale 1 and origin 0. Under a root at z 10 with
// z scale 2, a child at z 3 gets origin 10 + 2 * 3 = 16.
DepthMapping DepthOf(const GameObject* object) {
    if (!object) return {};
    const DepthMapping above = DepthOf(object->Parent());
    return {above.scale * object->localScale.z, above.origin + above.scale * object->localPosition.z};
}

// Multiplies the scales axis by axis and leaves the angles out.
Vec2 WorldScaleOf(const GameObject* object) {
    return object ? Vec2(object->localScale) * WorldScaleOf(object->Parent()) : Vec2(1, 1);
}

}  // namespace

// The two flags are copied from the parent, so a child made under an inactive or doomed object
// starts in the same state. A null parent makes an active object.
GameObject::GameObject(Scene& scene, GameObject* parent, std::string objectName)
    : name(std::move(objectName)),
      scene_(scene),
      parent_(parent),
      activeInHierarchy_(!parent || parent->activeInHierarchy_),
      isDoomed_(parent && parent->isDoomed_) {}

GameObject& GameObject::CreateChild(std::string childName, Vec2 at) {
    GameObject& child =
        *children_.emplace_back(std::make_unique<GameObject>(scene_, this, std::move(childName)));
    // The reference stays valid when children_ grows, because the list holds pointers and the
    // object itself does not move.
    child.localPosition = {at, 0};
    return child;
}

// Searches depth first, in list order. For "Top/BtnBack", a child named Top is searched for
// "BtnBack" at any level; if that gives nothing, the whole path is tried below the same child
// before the next sibling has its turn.
GameObject* GameObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        GameObject* found = nullptr;
        if (child->name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
        if (!found) found = child->FindChild(path);
        if (found) return found;
    }
    return nullptr;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_.roots_;
}

// The object must be in its present sibling list. Its pointer is taken out before the empty slot
// is erased, or the erase would destroy it. Siblings() depends on parent_, so the second call
// finds the new list, which is the scene's roots for a null parent.
void GameObject::MoveUnder(GameObject* parent) {
    auto& siblings = Siblings();
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = parent;
    Siblings().push_back(std::move(self));
}

void GameObject::SetParent(GameObject& parent, bool keepWorldPlacement) {
    // A parent inside this branch would close a loop, and every walk up to the root would then run
    // for ever.
    assert(!parent.IsWithin(*this));
    // These three depend on the old parents, so they are read before the move.
    const Vec3 position = Position();
    const float angle = Angle();
    const Vec2 scale = WorldScaleOf(this);
    MoveUnder(&parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetAngle(angle);
        const Vec2 above = WorldScaleOf(parent_);
        // The local scale is the world scale divided by the new parents' scale: 6 under a parent
        // of 2 becomes 3. If either axis above is zero, the old local scale stays.
        if (above.x != 0 && above.y != 0) localScale = {scale / above, localScale.z};
    }
    RefreshActive();
}

void GameObject::KeepAcrossScenes() {
    isKept_ = true;
    if (!parent_) return;
    // A root's local values are its world values. They are written while the old parents can still
    // be reached, and none of these lines reads a value that an earlier one has replaced.
    localPosition = Position();
    localAngle = Angle();
    localScale = {WorldScaleOf(this), DepthOf(this).scale};
    MoveUnder(nullptr);
    RefreshActive();
}

void GameObject::SetActive(bool isActive) {
    activeSelf_ = isActive;
    RefreshActive();
}

// The whole branch changes before any component hears of it, so each one finds the others as they will be.
void GameObject::RefreshActive() {
    // Stops when the stored state is already right, as when the object is switched under an
    // inactive parent. activeSelf_ still remembers the choice for when the parent becomes active.
    if (activeInHierarchy_ == (activeSelf_ && (!parent_ || parent_->activeInHierarchy_))) return;
    MarkActive();
    if (!activeInHierarchy_) CurrentParts().scheduler.StopOrphans();
    RefreshComponents();
}

void GameObject::MarkActive() {
    // Set before the children are visited, since each of them reads its parent's flag. A child
    // with activeSelf_ off stays inactive.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (const auto& child : children_) child->MarkActive();
}

// Over a copy of the list, because a component's step may add or move objects.
void GameObject::RefreshComponents() {
    for (Component* component : GetAllInChildren<Component>()) component->Refresh();
}

// Frees nothing here: the object is queued with the scene and the branch is marked before the
// scheduler is called.
void GameObject::Destroy() {
    scene_.doomed_.emplace_back(this);
    MarkDoomed();
    CurrentParts().scheduler.StopOrphans();
}

void GameObject::MarkDoomed() {
    isDoomed_ = true;
    for (const auto& child : children_) child->MarkDoomed();
}

// The y axis is the x axis after a quarter turn. With angle 90 and scale (2, 3), the axes become
// (0, 2) and (-3, 0).
Affine GameObject::LocalToParent() const {
    const Vec2 x = localAngle == 0 ? Vec2(1, 0) : Rotated({1, 0}, localAngle);
    return {x * localScale.x, Vec2(-x.y, x.x) * localScale.y, Vec2(localPosition)};
}

Affine GameObject::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

// Turning happens in the plane, so z has its own chain of scales and shifts.
Vec3 GameObject::Position() const { return {LocalToWorld().origin, DepthOf(this).origin}; }

void GameObject::SetPosition(Vec3 world) { localPosition = parent_ ? parent_->WorldToLocal(world) : world; }

// The sum is not wrapped: 270 under a parent at 180 gives 450.
float GameObject::Angle() const { return localAngle + (parent_ ? parent_->Angle() : 0); }

void GameObject::SetAngle(float worldDegrees) {
    localAngle = worldDegrees - (parent_ ? parent_->Angle() : 0);
}

// Undoes each mapping in turn: with z scale 2 and origin 10, world z 16 gives 3. A z scale of zero
// gives 0 instead of a division by zero.
Vec3 GameObject::WorldToLocal(Vec3 world) const {
    const DepthMapping z = DepthOf(this);
    return {LocalToWorld().Inverse().Point(Vec2(world)), z.scale == 0 ? 0 : (world.z - z.origin) / z.scale};
}

// Takes ownership of the raw pointer from Add. The object and the steps are filled in before
// Refresh runs.
void GameObject::Adopt(Component* component, Component::Steps steps) {
    components_.emplace_back(component);
    component->gameObject = this;
    component->steps_ = steps;
    if (component->required_ && scene_.assemblyLevel_ > 0) scene_.wired_.emplace_back(component);
    component->Refresh();
}

// Walks the live lists, so a visitor must not add or remove components or children; collect them
// with GetAllInChildren first for that.
void GameObject::ForEachComponentInChildren(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->ForEachComponentInChildren(visit);
}

bool GameObject::IsAwaitingStart() const {
    return std::any_of(components_.begin(), components_.end(), [](const auto& component) {
        return component->isRunning_ && component->steps_.start;
    });
}

}  // namespace hangars
