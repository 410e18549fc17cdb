#include "engine/Scene.h"
#include "game/match/DialogEndGame.h"
#include "game/match/MatchRecordController.h"
#include "game/match/PlaneSprite.h"
#include "rules/Die.h"
#include "rules/board/Board.h"
#include "scenes/match/MatchScene.h"
#include "ui/Sprite.h"

namespace hangars::scenes {
namespace {

constexpr int kMedals = 3;

void PreloadSeries(const ui::Sprite& sprite, const std::string& prefix, int count) {
    for (int number = 1; number <= count; ++number) sprite.Preload(prefix + std::to_string(number));
}

// It draws nothing. Being a renderer tells it when there is a display to prepare for.
class MatchArt final : public Renderer {
public:
    explicit MatchArt(const GameBoardController& match) : match_(match) {}

    void Draw(const DrawContext& /*context*/) override {}

    void Prepare() override {
        Scene& scene = Scene::Get();
        for (const ui::Sprite* sprite : scene.FindAll<ui::Sprite>()) sprite->Preload(sprite->sprite);

        // What no sprite shows until the game has switched it.
        PreloadSeries(*match_.btnDiceTopImg, "dice_", rules::kDieFaces);
        for (const auto* result : scene.FindAll<DialogEndGame>())
            PreloadSeries(*result->Chess, "ranking_", kMedals);
        for (const auto* record : scene.FindAll<MatchRecordController>()) {
            PreloadSeries(*record->imgRankList[0], "ranking_", kMedals);
        }
        for (const MyColour colour : rules::kColours) Preload(PlaneSprite(colour) + "_won", {0, 0});
        Preload("plane_base", {0, 0}, kZoomSharpness);
    }

private:
    const GameBoardController& match_;
};

}  // namespace

void PreloadArt(MatchScene& match) { match.scene.CreateRoot("MatchArt").Add<MatchArt>(match.controller); }

}  // namespace hangars::scenes
