#include "Tours.h"
#include "engine/SpriteRenderer.h"
#include "engine/draw/Pictures.h"
#include "scenes/board/BoardPictures.h"

namespace hangars {

// Every board picture on its own, without planes.
void TourBoards(const Studio& studio) {
    EngineDriver game({.width = studio.width, .height = studio.width});
    for (const std::string& picture : scenes::AddBoardPictures(Pictures::Get())) {
        game.Load([picture](Scene& scene) {
            scene.CreateScreen("Screen").CreateChild("Board").Add<SpriteRenderer>(picture, Vec2(960, 960));
        });
        studio.Shoot(game, "board" + picture.substr(picture.find("map_") + 3));
    }
}

}  // namespace hangars
