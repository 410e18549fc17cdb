#pragma once

#include "engine/Component.h"

namespace hangars {

class DrawGroup;

// What a screen is handed when it opens. A screen that needs something derives its own.
struct UIBaseData {
    virtual ~UIBaseData() = default;
};

// Base of the screens that UIManager loads and stacks. It stands on the root of a screen's template, and the
// screen is open exactly while that object is active.
class UIBase : public Component {
public:
    bool IsCamUI = false;  // Set by the template: the screen belongs under UIManager::UICamRoot.

    void Awake() override;
    void Start() override;
    void Update() override { OnUpdate(); }

    void Init() { OnInit(); }
    // Leaves a screen that is already open as it is. The data, if any, live only for the call.
    void Show(const UIBaseData* Data);
    void Close();
    void Focus();
    void Defocus();
    bool Opened() const;

    // The greater order lies in front. A screen without a canvas keeps its place, and reads 0.
    int SortOrder() const;
    void SetSortOrder(int order);

    virtual void OnShow(const UIBaseData* /*Data*/) {}
    virtual void OnClose() {}
    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFocus() {}
    virtual void OnDefocus() {}
    virtual void OnEvent() {}
    virtual void UpdateAllText() {}

private:
    DrawGroup* m_Canvas = nullptr;
};

}  // namespace hangars
