#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Required.h"
#include "engine/Service.h"
#include "game/wheel/UIBase.h"

namespace hangars {

namespace ui {
class Button;
class Navigator;
}  // namespace ui

// Loads a mini game's screens by name, once each, and keeps the open ones in a stack with the last on top.
// The first manager to wake outlives its scene, and so do the screens below it: whoever leaves the scene
// closes them.
class UIManager : public Component {
public:
    struct InputModule {
        std::string verticalAxis = "Vertical";
    };

    // Null until a scene has made one.
    static UIManager* Instance() { return Service<Shared>().Instance; }
    // The screen of that class that was found last, open or not, or else the lowest open one. May be null.
    template <class T>
    static T* UIInstance();
    static std::string TemplatePath(std::string_view UIName);

    void Awake() override;

    void ShowUI(const std::string& UIName, const UIBaseData* Data = nullptr);
    void CloseUI(const std::string& UIName);
    void CloseAllOpeningUIs();
    void SortUI();

    UIBase* GetUIBase(const std::string& uiName) const;
    bool IsOpened(const std::string& UIName) const;
    bool IsUIActive(const std::string& uiName) const;

    // The place of the selected control among these, or -1.
    template <class Control>
    int IndexOfSelected(const std::vector<Ref<Control>>& controls) const;
    void Select(ui::Button* button);

    GameObject* UIRoot = nullptr;
    GameObject* UICamRoot = nullptr;
    Required<ui::Navigator> m_EventSystem{this, "m_EventSystem"};
    InputModule m_InputModule;

    // The control that the event system has selected, for the widgets that are worked by keys.
    Ref<GameObject> CacheSelectable;
    Event<> EventSelectableChanged;

private:
    struct Shared {
        Ref<UIManager> Instance;
        std::map<std::string, Ref<UIBase>> m_UIMap;
        std::vector<Ref<UIBase>> m_OpeningUI;  // From the bottom up.
        Ref<UIBase> m_CatchUI;
    };

    UIBase* Load(const std::string& UIName);
    // Screens that have been destroyed leave the stack with it.
    void TakeOffStack(const UIBase* screen);

    Shared& shared_ = Service<Shared>();
};

template <class T>
T* UIManager::UIInstance() {
    auto& shared = Service<Shared>();
    if (auto* cached = dynamic_cast<T*>(shared.m_CatchUI.Get())) return cached;
    for (UIBase* screen : shared.m_OpeningUI) {
        if (auto* found = dynamic_cast<T*>(screen)) {
            shared.m_CatchUI = screen;
            return found;
        }
    }
    return nullptr;
}

template <class Control>
int UIManager::IndexOfSelected(const std::vector<Ref<Control>>& controls) const {
    for (int index = 0; index < std::ssize(controls); ++index) {
        if (controls[index] && controls[index]->gameObject == CacheSelectable.Get()) return index;
    }
    return -1;
}

}  // namespace hangars
