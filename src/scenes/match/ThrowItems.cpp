#include "game/match/ThrowEffects.h"
#include "game/match/ThrowItemController.h"
#include "game/match/ThrowItemStock.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"
#include "scenes/match/ChatAndThrows.h"
#include "scenes/match/ThrowFrames.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr int kEffectsDepth = 20;  // Above the seat panels and their bubbles.

template <ThrowItemType kItem>
GameObject& BuildEffect(GameObject& anchor) {
    const ThrowScript::Frames& flight = ScriptOf(kItem).flight;
    GameObject& object = anchor.CreateChild("ThrownItem");
    object.Add<ThrowEffect<kItem>>().sprite = &theme::Sprite(object, "Frame", {.sprite = flight.Name(flight.first)});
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

    for (std::size_t panel = 0; panel < controller.playerAnimParent.size(); ++panel) {
        GameObject& anchor = root.CreateChild("Anchor" + std::to_string(panel));
        anchor.SetPosition(panels.playerDisplayControllerArray[panel]->gameObject->Position());
        anchor.localPosition.y -= 12;  // The hits lie a little above their anchor.
        controller.playerAnimParent[panel] = &anchor;
    }
}

void AddThrowButtons(GameObject& parent, ThrowItemController& controller, int panel) {
    constexpr std::array kNames{"BtnThrowEgg", "BtnThrowBomb", "BtnThrowDung", "BtnThrowTomato"};
    constexpr Vec2 kSize{92, 112};
    for (int index = 0; index < rules::kThrowItemTypeCount; ++index) {
        const auto item = static_cast<ThrowItemType>(index);
        GameObject& card =
            theme::Card(parent, kNames[index], {.at = {(static_cast<float>(index) - 1.5F) * 100, 0}, .size = kSize});
        theme::Tappable(card, kSize, [&controller, item, panel] { controller.ThrowAtPanel(item, panel); });
        theme::Sprite(card, "Picture", {.sprite = ThrownPicture(item), .at = {0, 16}, .size = {68, 68}});

        auto& stock = card.Add<ThrowItemStock>();
        stock.item = item;
        stock.lblCount = &theme::Label(card, "LblCount", {.at = {0, -34}, .fontSize = 24, .width = kSize.x - 12});
        stock.priceTag = &card.CreateChild("Price", {0, -34});
        theme::Sprite(*stock.priceTag, "Coin", {.sprite = "coin", .at = {-24, 0}, .size = {26, 26}});
        theme::Label(*stock.priceTag, "LblPrice",
                     {.literal = std::to_string(ThrowItemController::GetPrice(index)),
                      .at = {14, 0},
                      .fontSize = theme::kSmallText});
    }
}

}  // namespace hangars::scenes
