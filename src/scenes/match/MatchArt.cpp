/*
 * Asks for pictures ahead of their first use, so that the game can switch to them later.
 * PreloadArt puts a MatchArt into the scene, and its Prepare goes through the sprites found there,
 * then through names that no sprite carries yet. It looks everything up at that moment rather than
 * when it is built, so the controller's fields can still be filled in between. Online matches add
 * the emotions, the thrown items and the chat's tabs.
 */
#include "engine/Scene.h"
#include "game/match/MatchRecordController.h"
#include "game/match/PlaneSprite.h"
#include "game/match/chat/DialogChat.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/online/PlayerDisplayController.h"
#include "game/services/GameUtil.h"
#include "rules/Die.h"
#include "rules/board/Board.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/ThrowFrames.h"
#include "ui/Sprite.h"

namespace hangars::scenes {
namespace {

constexpr int kMedals = 3;

// Numbers start at 1: "ranking_" with a count of 3 asks for ranking_1, ranking_2 and ranking_3.
void PreloadSeries(const ui::Sprite& sprite, const std::string& prefix, int count) {
    for (int number = 1; number <= count; ++number) sprite.Preload(prefix + std::to_string(number));
}

// It draws nothing. Being a renderer tells it when there is a display to prepare for.
class MatchArt final : public Renderer {
public:
    // Keeps a reference, so the controller has to outlive this object.
    explicit MatchArt(const GameBoardController& match) : match_(match) {}

    void Draw(const DrawContext& /*context*/) override {}

    void Prepare() override {
        Scene& scene = Scene::Get();
        for (const ui::Sprite* sprite : scene.FindAll<ui::Sprite>()) sprite->Preload(sprite->sprite);

        // What no sprite shows until the game has switched it.
        PreloadSeries(*match_.btnDiceTopImg, "dice_", rules::kDieFaces);
        for (const auto* result : scene.FindAll<DialogEndGame>()) {
            PreloadSeries(*result->Chess, "ranking_", kMedals);
            // A result dialog may lack this picture, and then has no verdicts to load.
            if (!result->imgResult) continue;
            for (const char* verdict : {"trophy", "result_lose", "result_draw"})
                result->imgResult->Preload(verdict);
        }
        for (const auto* record : scene.FindAll<MatchRecordController>()) {
            PreloadSeries(*record->imgRankList[0], "ranking_", kMedals);
        }
        // No sprite is at hand for these names, so they go through the renderer's own Preload.
        for (const MyColour colour : rules::kColours) Preload(PlaneSprite(colour) + "_won", {0, 0});
        Preload("plane_base", {0, 0}, kZoomSharpness);
        PreloadOnlineArt(scene);
    }

private:
    // What players send one another: the seat panels' emotions, and the thrown items.
    static void PreloadOnlineArt(Scene& scene) {
        const std::vector<PlayerDisplayController*> panels = scene.FindAll<PlayerDisplayController>();
        // The check for an empty list also guards the front() below.
        if (!GameUtil::GetInstance().isOnline || panels.empty()) return;
        for (const std::string_view emotion : DialogChat::emotionNames) {
            panels.front()->imgEmotion->Preload(emotion);
        }
        PreloadThrowFrames();
        // The chat's tabs show which one is open.
        for (const DialogChat* chat : scene.FindAll<DialogChat>()) {
            // The emotions tab asks on behalf of all three tabs, in both states, such as
            // "tab_left" and "tab_left_selected".
            for (const char* tab : {"tab_left", "tab_mid", "tab_right"}) {
                chat->imgBtnEmotions->Preload(tab);
                chat->imgBtnEmotions->Preload(std::string(tab) + "_selected");
            }
        }
    }

    const GameBoardController& match_;
};

}  // namespace

void PreloadArt(MatchScene& match) { match.scene.CreateRoot("MatchArt").Add<MatchArt>(match.controller); }

}  // namespace hangars::scenes
