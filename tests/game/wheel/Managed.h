/*
 * Gives a test a scene with one UIManager, its two roots and a navigator, made by BuildManager.
 * That function is static so that a test can load it again, and Manager() looks the instance up at
 * every call.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/wheel/UIManager.h"
#include "support/EngineDriver.h"
#include "ui/Navigator.h"

namespace hangars {

// A scene that holds a UIManager and nothing else.
class Managed : public testing::Test {
protected:
    Managed() { game.Load(BuildManager); }

    static void BuildManager(Scene& scene) {
        GameObject& screen = scene.CreateScreen("UIManager");
        auto& manager = screen.Add<UIManager>();
        manager.UIRoot = &screen.CreateChild("UIRoot");
        manager.UICamRoot = &screen.CreateChild("UICamRoot");
        manager.m_EventSystem = &screen.Add<ui::Navigator>();
    }

    static UIManager& Manager() { return *UIManager::Instance(); }

    EngineDriver game;
};

}  // namespace hangars
