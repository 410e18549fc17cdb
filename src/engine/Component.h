#pragma once

#include <functional>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace hangars {

class Component;
class GameObject;
class RequiredGroup;

// The part of a Required reference that its component keeps a list of, so that the scene can find those
// left unset. Components are never copied, so neither is this.
class RequiredField {
public:
    RequiredField(const RequiredField&) = delete;
    RequiredField& operator=(const RequiredField&) = delete;

    const char* Name() const { return name_; }
    const char* GroupName() const { return groupName_; }  // Null for a field of the component itself.
    bool IsSet() const { return isSet_; }
    const RequiredField* Next() const { return next_; }

protected:
    RequiredField(Component& owner, const char* name);
    RequiredField(const RequiredGroup& group, const char* name);
    ~RequiredField() = default;
    void Note(bool isSet) { isSet_ = isSet; }

private:
    const char* name_;
    const char* groupName_ = nullptr;
    const RequiredField* next_;
    bool isSet_ = false;
};

// A plain struct of Required references that a component holds, such as one of its sets of widgets. Its
// references go on the component's list, named as "group.field". It stays where its component put it.
class RequiredGroup {
public:
    // Declared as a field of the component: `WidgetSet localUI{this, "localUI"};`.
    RequiredGroup(Component* owner, const char* name) : owner_(*owner), name_(name) {}
    RequiredGroup(const RequiredGroup&) = delete;
    RequiredGroup& operator=(const RequiredGroup&) = delete;

private:
    friend class RequiredField;

    Component& owner_;
    const char* name_;
};

// A piece of behaviour or appearance, owned by the scene object it was added to. Its constructor only sets
// fields; everything else starts in the steps below, which the engine alone calls.
class Component : public Object {
public:
    GameObject* gameObject = nullptr;

    // Once, when the object first becomes active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update. The object is not drawn until it has run.
    virtual void Start() {}
    // Every frame, also at time scale 0.
    virtual void Update() {}
    // Every fixed step of scaled time.
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // The pointer, for the components of the topmost object whose Collider2D it hits (see Pointer).
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isDown*/) {}
    virtual void OnClick() {}
    // These two go up the hierarchy until a component answers true. A drag that is taken is no click.
    // The movement is in world units; wheel notches are positive away from the player.
    virtual bool OnDrag(Vec2 /*movement*/) { return false; }
    virtual bool OnScroll(float /*notches*/) { return false; }

    // A component that is not enabled gets no steps and is not drawn; its routines go on.
    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return isRunning_; }

    // Runs the routine up to its first wait. It ends when the object is switched off or destroyed, and does
    // not start on an object that is off.
    void StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // A delayed call on scaled time. It survives a switch-off but not destruction.
    void Invoke(std::string_view name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

private:
    friend class GameObject;
    friend class RequiredField;
    friend class Scene;

    // Logs an error for each Required field that has not been set.
    void CheckWiring() const;

    // Wakes, enables or disables the component, whichever its own switch and its object's now call for.
    void Refresh();

    // Which of the per-frame steps the class overrides: the others are never called.
    struct Steps {
        bool start = false;
        bool update = false;
        bool fixedUpdate = false;
    };

    const RequiredField* required_ = nullptr;
    Steps steps_;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isRunning_ = false;
};

}  // namespace hangars
