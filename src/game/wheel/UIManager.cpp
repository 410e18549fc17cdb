/*
 * Loads screens from templates, keeps them by name for reuse and orders the open ones. ShowUI
 * moves a screen to the top of the stack and opens it; CloseUI takes it off and closes it. Both
 * end in SortUI, which hands out the depths and gives the top screen the focus. The map and the
 * stack live in a shared service, and their entries turn null when a screen is destroyed.
 */
#include "game/wheel/UIManager.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/wheel/GLOBALCONST.h"
#include "ui/Navigator.h"

namespace hangars {

std::string UIManager::TemplatePath(std::string_view UIName) {
    return fmt::format(GLOBALCONST::FORMAT_UIPREFAB_PATH, UIName);
}

void UIManager::Awake() {
    if (shared_.Instance) return gameObject->Destroy();
    shared_.Instance = this;
    gameObject->KeepAcrossScenes();

    m_EventSystem->selectionChanged.Subscribe(*this, [this] {
        const ui::Button* selected = m_EventSystem->Selected();
        CacheSelectable = selected ? selected->gameObject : nullptr;
        EventSelectableChanged.Raise();
    });
}

void UIManager::Select(ui::Button* button) { m_EventSystem->Select(button); }

void UIManager::ShowUI(const std::string& UIName, const UIBaseData* Data) {
    if (!shared_.m_UIMap.contains(UIName) && !Load(UIName)) return LogError("load UI failed :{0}", UIName);
    UIBase* screen = GetUIBase(UIName);
    if (!screen) return Log("UI not in UIMap :{0}", UIName);

    auto& stack = shared_.m_OpeningUI;
    if (!stack.empty() && stack.back()) stack.back()->Defocus();
    // Removed before it is added, so a screen that is shown again moves to the top instead of
    // standing in the stack twice.
    TakeOffStack(screen);
    stack.emplace_back(screen);
    screen->Show(Data);
    SortUI();
}

UIBase* UIManager::Load(const std::string& UIName) {
    const Template* screenTemplate = Scene::Get().FindTemplate(TemplatePath(UIName));
    if (!screenTemplate) return nullptr;

    GameObject& object = Scene::Get().Instantiate(*screenTemplate, *UIRoot);
    auto* screen = object.Get<UIBase>();
    if (!screen) {
        object.Destroy();
        return nullptr;
    }
    object.name = UIName;
    if (screen->IsCamUI) {
        object.SetParent(*UICamRoot);
        object.localPosition = {0, 0, 0};
    }
    screen->Init();
    // Show ignores an active screen, so a fresh one must be inactive or its OnShow would not run.
    object.SetActive(false);
    return shared_.m_UIMap[UIName] = screen;
}

void UIManager::CloseUI(const std::string& UIName) {
    UIBase* screen = GetUIBase(UIName);
    if (!screen) return;
    TakeOffStack(screen);
    screen->Close();
    SortUI();
}

void UIManager::CloseAllOpeningUIs() {
    // Over a copy, because a screen that closes may close others.
    for (UIBase* screen : std::vector(shared_.m_OpeningUI)) {
        if (screen) screen->Close();
    }
    shared_.m_OpeningUI.clear();
}

void UIManager::SortUI() {
    // Null matches no living screen, so this only drops the destroyed ones, and the loop below can
    // use each entry unchecked.
    TakeOffStack(nullptr);
    const auto& stack = shared_.m_OpeningUI;
    // Three open screens get -3, -2 and -1 from the bottom up, so the top one is at -1 however
    // many are open.
    int order = -static_cast<int>(stack.size());
    for (UIBase* screen : stack) screen->SetSortOrder(order++);
    // The top screen gets this after each sort, also when a screen below it was closed, so OnFocus
    // must bear repeated calls.
    if (!stack.empty()) stack.back()->Focus();
}

void UIManager::TakeOffStack(const UIBase* screen) {
    std::erase_if(shared_.m_OpeningUI, [screen](const UIBase* open) { return !open || open == screen; });
}

UIBase* UIManager::GetUIBase(const std::string& uiName) const {
    const auto found = shared_.m_UIMap.find(uiName);
    return found == shared_.m_UIMap.end() ? nullptr : found->second.Get();
}

bool UIManager::IsOpened(const std::string& UIName) const {
    const UIBase* screen = GetUIBase(UIName);
    return screen && screen->Opened();
}

bool UIManager::IsUIActive(const std::string& uiName) const {
    const UIBase* screen = GetUIBase(uiName);
    return screen && screen->IsActiveAndEnabled();
}

}  // namespace hangars
