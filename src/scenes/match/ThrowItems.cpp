/*
 * Sets up the thrown-item effects of a match: an object under the online HUD carries the
 * controller, which is linked both ways with the player info panels and given one builder function
 * per item and one anchor per seat. No effect object is made here, only the functions that make
 * them.
 */
#include "game/match/effects/ThrowEffects.h"
#include "game/match/effects/ThrowItemController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"
#include "scenes/match/ChatAndThrows.h"
#include "scenes/match/ThrowFrames.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr int kEffectsDepth = 20;  // Above the seat panels and their bubbles.

// The item is a template argument, so the four instances share one plain signature and fit in
// effectPrefabs.
template <ThrowItemType kItem>
GameObject& BuildEffect(GameObject& anchor) {
    const ThrowScript::Frames& flight = ScriptOf(kItem).flight;
    GameObject& object = anchor.CreateChild("ThrownItem");
    object.Add<ThrowEffect<kItem>>().sprite =
        &theme::Sprite(object, "Frame", {.sprite = flight.Name(flight.first)});
    return object;
}

}  // namespace

void BuildThrowItems(MatchScene& match) {
    if (GameUtil::GetInstance().isOnline) AddThrowFrames();

    GameObject& root = match.hud.onlineUI.root->CreateChild("ThrowItems");
    root.depth = kEffectsDepth;
    auto& controller = root.Add<ThrowItemController>();
    controller.gameBoardSFSController = match.controller.gameBoardSFSController;
    PlayerInfoController& panels = *controller.gameBoardSFSController->playerInfoController;
    controller.playerInfoController = &panels;
    panels.throwItemController = &controller;
    controller.effectPrefabs = {BuildEffect<ThrowItemType::Egg>, BuildEffect<ThrowItemType::Bomb>,
                                BuildEffect<ThrowItemType::Shit>, BuildEffect<ThrowItemType::Tomato>};

    // Reads a panel for each anchor slot, so the panel array must be filled and at least as long.
    // Positions are taken once; a panel moved later leaves its anchor behind.
    for (std::size_t panel = 0; panel < controller.playerAnimParent.size(); ++panel) {
        GameObject& anchor = root.CreateChild("Anchor" + std::to_string(panel));
        anchor.SetPosition(panels.playerDisplayControllerArray[panel]->gameObject->Position());
        anchor.localPosition.y -= 12;  // The hits lie a little above their anchor.
        controller.playerAnimParent[panel] = &anchor;
    }
}

}  // namespace hangars::scenes
