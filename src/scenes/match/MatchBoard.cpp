/*
 * Sets up everything that belongs to the board of a match as children of match.board and writes
 * pointers to it into the match's controller. The picture, the discs beneath the planes, the exit
 * icons and the hidden glows are made at once. For planes and bombs the controller only receives
 * functions, which create an object under whatever parent they are later called with. The plane
 * functions and the disc renderer hold references to the controller, so it has to outlive them.
 */
#include "engine/Collider2D.h"
#include "engine/SpriteRenderer.h"
#include "game/entity/Player.h"
#include "game/match/PlaneController.h"
#include "game/match/PlaneSprite.h"
#include "rules/board/Board.h"
#include "scenes/board/BoardPictures.h"
#include "scenes/match/MatchScene.h"
#include "scenes/theme/Theme.h"

namespace hangars::scenes {
namespace {

constexpr float kPlaneScale = 0.36F;

// Beneath the planes and their glows, which are ordered by their z.
constexpr int kPictureDepth = -2;
constexpr int kMarkerDepth = -1;

// A dark disc under every plane on the way sets it off from the coloured squares. The discs are drawn
// together, beneath all planes, so that none hides a plane of its pile.
class PlaneBases final : public Renderer {
public:
    explicit PlaneBases(const GameBoardController& match) : match_(match) {}

    void Draw(const DrawContext& context) override {
        for (const auto& seat : match_.players) {
            for (const PlaneController* plane : seat->planes) {
                // A slot of a seat may be empty, and a plane that is not on the way gets no disc.
                if (!plane || !plane->IsOnTheWay()) continue;
                DrawContext under = context;
                // Only the origin moves in the copied context, so the disc keeps the scale of the
                // picture and does not shrink with the plane's 0.36. The position is read in the
                // picture's space, which matches the board's because the picture has no offset or
                // scale of its own.
                under.toCanvas.origin = context.toCanvas.Point(plane->gameObject->localPosition);
                under.DrawCentred("plane_base", {0, 0});
            }
        }
    }

private:
    const GameBoardController& match_;
};

SpriteRenderer& BoardSprite(GameObject& object, std::string picture, Vec2 size = {0, 0}) {
    auto& renderer = object.Add<SpriteRenderer>(std::move(picture), size);
    renderer.sharpness = kZoomSharpness;
    return renderer;
}

GameObject& BuildPlane(GameObject& parent, GameBoardController& controller, MyColour colour) {
    GameObject& object = parent.CreateChild("Plane_" + ColourName(colour));
    object.tag = PlaneController::kTag;
    object.localScale = {kPlaneScale, kPlaneScale, 1};
    object.Add<Collider2D>();

    auto& plane = object.Add<PlaneController>();
    plane.gameController = &controller;
    plane.colour = colour;
    plane.spriteRenderer = &BoardSprite(object, PlaneSprite(colour));
    plane.spriteWon = PlaneSprite(colour) + "_won";
    return object;
}

GameObject& BuildBomb(GameObject& parent) {
    GameObject& object = parent.CreateChild("BomberLand");
    object.depth = kMarkerDepth;
    BoardSprite(object.CreateChild("ImgBomb", {0, 4}), "bomb", {44, 44});
    theme::Shape(object, "ProgressTrack", {.at = {0, -27}, .size = {52, 12}, .colour = theme::kInk});
    // Both shapes share a centre, so the track shows as a rim of 2.5 units: (52 - 47) / 2 at the
    // sides and (12 - 7) / 2 above and below.
    theme::Shape(object, "ProgressBar", {.at = {0, -27}, .size = {47, 7}, .colour = Colour::Hex(0x4EFF4A)})
        .fillAmount = 0;
    return object;
}

// It covers the hangar of a seat that has left an online match, which is always on the classic board.
GameObject& BuildExitIcon(GameObject& board, MyColour colour) {
    const rules::Board& classic = rules::GetBoard(rules::kClassicBoard);
    const Land& first = classic.lands[classic.ParkingLand(colour, 0)];
    const Land& last = classic.lands[classic.ParkingLand(colour, rules::kPlanesPerColour - 1)];

    // Half the sum of the two lands is their midpoint: with x at 100 and 160 the icon lies at 130.
    GameObject& icon = board.CreateChild("ExitIcon", Vec2(first.x + last.x, first.y + last.y) / 2.F);
    theme::Shape(icon, "Disc", {.size = {104, 104}, .colour = theme::kInk.WithAlpha(0.8F)});
    theme::Sprite(icon, "Icon", {.sprite = "icons/exit", .size = {60, 60}});
    return icon;
}

}  // namespace

void BuildBoard(MatchScene& match) {
    GameBoardController& controller = match.controller;
    controller.gameBoard = controller.transBoard = &match.board;
    // Children of the board are placed in the picture's units, and this scale alone turns them
    // into board size.
    match.board.localScale = {kBoardSize / kBoardPictureSize, kBoardSize / kBoardPictureSize, 1};

    GameObject& picture = match.board.CreateChild("ImgBoard");
    picture.depth = kPictureDepth;
    picture.Add<Collider2D>(Vec2(kBoardPictureSize));
    controller.imgMap = &BoardSprite(picture, "", Vec2(kBoardPictureSize));
    // On the picture's own object, so the discs share its depth of -2 and stay beneath the markers
    // at -1.
    picture.Add<PlaneBases>(controller);
    controller.bomberLandPrefab = BuildBomb;

    for (const MyColour colour : rules::kColours) {
        const int index = static_cast<int>(colour);
        // The colour is captured by value, since the function runs long after this loop's variable
        // is gone.
        controller.planePrefabs[index] = [&controller, colour](GameObject& parent) -> GameObject& {
            return BuildPlane(parent, controller, colour);
        };
        controller.ExitIcons[index] = &BuildExitIcon(match.board, colour);
    }
    for (GameObject*& glow : controller.imgPlaneGlowList) {
        glow = &match.board.CreateChild("ImgPlaneGlow");
        BoardSprite(*glow, "plane_glow");
        glow->SetActive(false);
    }
}

}  // namespace hangars::scenes
