/*
 * Maps between world, screen and canvas, and walks a camera's content either to draw it or to find
 * what lies under a point. Drawing goes from back to front and the point test from front to back
 * over the same ordered children, so what is seen on top is also hit first. Enabled cameras
 * register themselves in the engine's list, which the static lookups and the branch walks read. A
 * change to the order, the clips or the skipped children must be made for both walks.
 */
#include "engine/Camera.h"

#include "engine/Collider2D.h"
#include "engine/EngineParts.h"
#include "engine/Renderer.h"
#include "engine/draw/Canvas.h"

namespace hangars {
namespace {

// A perspective camera treats what is nearer than this as being this near.
constexpr float kNearest = 0.01F;

// A lower depth is further back. At equal depth the greater z is, because the cameras look along
// +z.
bool IsBehind(const GameObject* a, const GameObject* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->localPosition.z > b->localPosition.z;
}

// Only enabled cameras are in the list, so a branch whose own camera is switched off is shown by
// its parent's camera again.
bool HasOwnCamera(const GameObject& object) {
    const auto& cameras = CurrentParts().cameras;
    return std::any_of(cameras.begin(), cameras.end(),
                       [&object](const Camera* camera) { return camera->content.Get() == &object; });
}

// The children that the parent's camera shows, from back to front.
std::vector<GameObject*> ShownChildren(const GameObject& parent) {
    std::vector<GameObject*> children;
    children.reserve(parent.Children().size());
    for (const auto& child : parent.Children()) {
        if (child->ActiveInHierarchy() && !HasOwnCamera(*child)) children.push_back(child.get());
    }
    // The sort has to be stable: children equal in depth and z keep their order in the hierarchy.
    // Children already in order, which this checks first, skip the sort.
    if (!std::is_sorted(children.begin(), children.end(), IsBehind)) {
        std::stable_sort(children.begin(), children.end(), IsBehind);
    }
    return children;
}

template <class T>
T* IfRunning(const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
}

const DrawGroup* GroupOf(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (const auto* group = IfRunning<DrawGroup>(component)) return group;
    }
    return nullptr;
}

// The point is in the object's own units.
Collider2D* TopmostAt(const GameObject& object, Vec2 point) {
    // The clip is tested before the children, so a point outside it hits nothing in the whole
    // branch, even where a child's box reaches beyond the clip.
    const DrawGroup* group = GroupOf(object);
    if (group && group->clip && !group->clip->Contains(point)) return nullptr;

    const std::vector<GameObject*> children = ShownChildren(object);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Affine toParent = (*child)->LocalToParent();
        // A child scaled to nothing has no inverse mapping and cannot hold a point.
        if (toParent.Determinant() == 0) continue;
        if (Collider2D* hit = TopmostAt(**child, toParent.Inverse().Point(point))) return hit;
    }
    // The object's own colliders come last, since its children are drawn over it.
    for (const auto& component : object.Components()) {
        auto* collider = IfRunning<Collider2D>(component);
        if (collider && collider->Box().Contains(point)) return collider;
    }
    return nullptr;
}

// Narrows the stretch of the half-line that lies within both axes' bounds. For a box from (2, -1)
// to (4, 1) and origin (0, 0), direction (1, 0) gives 2 to 4, a hit; direction (-1, 0) gives 0 to
// -2, a miss. Starting at 0 leaves out what is behind the origin.
bool MeetsHalfLine(const Rect& box, Vec2 origin, Vec2 direction) {
    float enters = 0;
    float leaves = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = box.Min()[axis] - origin[axis];
        const float high = box.Max()[axis] - origin[axis];
        // A line parallel to this axis's bounds never crosses them, so it must start between them.
        // Dividing by zero could also give NaN here.
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        enters = std::max(enters, std::min(low / direction[axis], high / direction[axis]));
        leaves = std::min(leaves, std::max(low / direction[axis], high / direction[axis]));
    }
    return enters <= leaves;
}

// The context is a copy, so alpha and mapping reach only the object's own branch. The canvas is
// shared by reference, so its clip has to be put back by hand.
void DrawBranch(const GameObject& object, DrawContext context) {
    if (object.IsAwaitingStart()) return;
    const std::optional<Rect> outerClip = context.canvas.Clip();
    const DrawGroup* group = GroupOf(object);
    if (group) context.alpha *= group->alpha;
    if (context.alpha <= 0) return;
    const bool clips = group && group->clip;
    if (clips) {
        const Affine& to = context.toCanvas;
        // The canvas's y runs the other way, so the lower corner of the clip can become the upper
        // one. Nested clips only ever shrink.
        const Rect clip = Rect::Between(to.Point(group->clip->Min()), to.Point(group->clip->Max()));
        context.canvas.SetClip(outerClip ? outerClip->Intersection(clip) : clip);
    }

    for (const auto& component : object.Components()) {
        if (auto* renderer = IfRunning<Renderer>(component)) renderer->Draw(context);
    }
    // The loop overwrites the context's mapping, so each child has to start from this copy of the
    // parent's and not from its sibling's.
    const Affine toCanvas = context.toCanvas;
    for (const GameObject* child : ShownChildren(object)) {
        context.toCanvas = toCanvas * child->LocalToParent();
        DrawBranch(*child, context);
    }

    if (clips) context.canvas.SetClip(outerClip);
}

}  // namespace

// Sorts a copy. The engine's list stays in the order of enabling, which also decides between
// cameras of equal depth.
std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = CurrentParts().cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Goes up from the object, so the nearest ancestor with a camera of its own decides.
Camera* Camera::Showing(const GameObject& object) {
    for (Camera* camera : CurrentParts().cameras) {
        if (camera->content.Get() == &object) return camera;
    }
    return object.Parent() ? Showing(*object.Parent()) : nullptr;
}

void Camera::OnEnable() { CurrentParts().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(CurrentParts().cameras, this); }

Rect Camera::ScreenRect() const {
    const Vec2 size = Screen::Get().Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

// On a 640 by 960 screen with the whole viewport and orthographicSize 1, a unit is 960 / 2 / 1 =
// 480 pixels. With a perspective camera at 60 degrees, something 10 ahead has a half height of 10
// * tan(30°), about 5.77, and so about 83 pixels to the unit.
Affine Camera::WorldToScreenAt(float z) const {
    const Vec3 position = gameObject->Position();
    const float halfHeight = isOrthographic
                                 ? orthographicSize
                                 : std::max(z - position.z, kNearest) * std::tan(Radians(fieldOfView / 2));
    const Rect rect = ScreenRect();
    // Turning the camera one way turns the picture the other, hence the minus. The second axis is
    // the first turned by 90 degrees, which keeps the scale equal in both.
    const Vec2 x = Rotated({rect.height / 2 / halfHeight, 0}, -gameObject->Angle());
    Affine mapping{x, {-x.y, x.x}};
    // Chosen so that the camera's own position lands on the centre of its rectangle.
    mapping.origin = rect.Centre() - mapping.Direction(Vec2(position));
    return mapping;
}

Vec2 Camera::WorldToScreen(Vec3 world) const { return WorldToScreenAt(world.z).Point(Vec2(world)); }

// Finds the world point in the plane one unit ahead. An orthographic mapping is the same at any z,
// so that point is the origin; a perspective ray starts at the camera and passes through it, hence
// the 1 as the direction's z.
Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 position = gameObject->Position();
    const Vec2 ahead = WorldToScreenAt(position.z + 1).Inverse().Point(screenPoint);
    if (isOrthographic) return {{ahead, position.z}};
    const Vec3 direction{ahead - Vec2(position), 1};
    return {position, direction / Length(direction)};
}

Collider2D* Camera::OverlapPoint(Vec2 world) const {
    return content ? TopmostAt(*content, content->LocalToWorld().Inverse().Point(world)) : nullptr;
}

// Unlike OverlapPoint this ignores the groups' clips, and the hits are not sorted by distance. The
// direction need not have length 1, as only its sign and proportions matter to the test.
std::vector<Collider2D*> Camera::RaycastAll(Vec2 origin, Vec2 direction) const {
    std::vector<Collider2D*> hits =
        content ? content->GetAllInChildren<Collider2D>() : std::vector<Collider2D*>();
    std::erase_if(hits, [&](const Collider2D* collider) {
        const Affine toLocal = collider->gameObject->LocalToWorld().Inverse();
        return !collider->IsActiveAndEnabled() || toLocal.Determinant() == 0 ||
               !MeetsHalfLine(collider->Box(), toLocal.Point(origin), toLocal.Direction(direction));
    });
    return hits;
}

void Camera::Draw(Canvas& canvas) const {
    if (!content || !content->ActiveInHierarchy()) return;
    const Vec2 scale = canvas.Size() / Screen::Get().Size();
    // Screen y counts from the bottom and canvas y from the top. On a canvas twice the size of a
    // 640 by 960 screen, the screen's (0, 960) becomes (0, 0).
    const Affine screenToCanvas{{scale.x, 0}, {0, -scale.y}, {0, canvas.Size().y}};
    const Rect rect = ScreenRect();

    if (viewport != Rect{0, 0, 1, 1}) {
        canvas.SetClip(Rect::Between(screenToCanvas.Point(rect.Min()), screenToCanvas.Point(rect.Max())));
    }
    DrawBranch(*content,
               {.canvas = canvas,
                .camera = *this,
                .toCanvas = screenToCanvas * WorldToScreenAt(content->Position().z) * content->LocalToWorld(),
                .screenToCanvas = screenToCanvas,
                .pixelsPerUnit = canvas.PixelsPerUnit()});
    // The next camera may fill the screen and then sets no clip, so this one's must not stay
    // behind.
    canvas.SetClip(std::nullopt);
}

}  // namespace hangars
