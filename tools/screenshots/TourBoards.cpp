#include "Tours.h"
#include "engine/SpriteRenderer.h"
#include "engine/draw/Pictures.h"
#include "scenes/board/BoardPictures.h"

namespace hangars {
namespace {

constexpr float kBoardSide = 640;  // The width of the narrowest screen.

}  // namespace

// Every board picture on its own, without planes.
void TourBoards(const Studio& studio) {
    EngineDriver game(studio.Options().setup);
    for (const std::string& picture : scenes::AddBoardPictures(Pictures::Get())) {
        game.Load([picture](Scene& scene) {
            scene.CreateScreen("Screen").CreateChild("Board").Add<SpriteRenderer>(picture, Vec2(kBoardSide));
        });
        studio.Shoot(game, "board" + picture.substr(picture.find("map_") + 3));
    }
}

}  // namespace hangars
