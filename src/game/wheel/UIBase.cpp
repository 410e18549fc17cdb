/*
 * Turns requests to open, close or focus a screen into changes of its object's active state and
 * calls to the hooks that derived screens override.
 */
#include "game/wheel/UIBase.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace hangars {

void UIBase::Awake() { m_Canvas = gameObject->Get<DrawGroup>(); }

// Screens are laid out about the centre, so this makes one cover its parent.
void UIBase::Start() {
    gameObject->localPosition = {0, 0, 0};
    gameObject->localScale = {1, 1, 1};
    OnStart();
}

void UIBase::Show(const UIBaseData* Data) {
    if (Opened()) return;
    gameObject->SetActive(true);
    OnShow(Data);
}

void UIBase::Close() {
    if (!Opened()) return;
    // Inactive first, so a Close called again from within OnClose returns at once.
    gameObject->SetActive(false);
    OnClose();
}

void UIBase::Focus() {
    if (Opened()) OnFocus();
}

void UIBase::Defocus() {
    if (Opened()) OnDefocus();
}

// A screen under an inactive parent reads as closed too.
bool UIBase::Opened() const { return gameObject->ActiveInHierarchy(); }

int UIBase::SortOrder() const { return m_Canvas ? gameObject->depth : 0; }

void UIBase::SetSortOrder(int order) {
    if (m_Canvas) gameObject->depth = order;
}

}  // namespace hangars
