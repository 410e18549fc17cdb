/*
 * Builds a match without its screen, for tests that need planes on a real map. The constructor
 * launches the game, makes the controller on an inactive page, creates the map and its lands, and
 * then seats the players with planes made from templates. Tests move planes with Place and read
 * the board through the accessors. The settings in util are shared with the game code, so a test
 * can change them at any point.
 */
#pragma once

#include <array>

#include <gtest/gtest.h>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "support/BareGame.h"

namespace hangars {

// A board with red and blue seated and red to move. The match screen never wakes, so the planes stay where
// the test puts them.
class SeatedBoard {
public:
    // Both marks are negative so that they cannot be mistaken for a land, which counts from 0.
    static constexpr int kHome = -1;
    static constexpr int kFinished = -2;
    using Lands = std::array<int, rules::kPlanesPerColour>;

    explicit SeatedBoard(int mapIndex = 0) {
        util.isOnline = false;
        util.SetTakeOffNumbers(1);
        GameObject& page = Scene::Get().CreateRoot("Page");
        // Must come before the controller is added, or adding it to an active page could wake it.
        page.SetActive(false);
        controller = &page.Add<GameBoardController>();
        controller->gameBoard = &Scene::Get().CreateRoot("Board");
        controller->map = MapBase::Create(mapIndex);
        Map().InitLands();
        for (const MyColour colour : rules::kColours) {
            // The templates have to be in place before CreatePlanes uses them below.
            controller->planePrefabs[static_cast<int>(colour)] = PlaneTemplate(*controller, colour);
        }
        for (const MyColour colour : {MyColour::RED, MyColour::BLUE}) {
            Player& seat =
                *controller->players.emplace_back(std::make_shared<Player>(colour, /*isHuman=*/false));
            seat.CreatePlanes(controller, Map(), controller->planePrefabs, /*isNew=*/true,
                              /*isOnline=*/false);
        }
        controller->currentPlayer = &Red();
    }

    MapBase& Map() const { return *controller->map; }
    const Player::Players& Seats() const { return controller->players; }
    // Seats follow the order in which the constructor adds them, not the colour numbers.
    Player& Red() const { return *Seats()[0]; }
    Player& Blue() const { return *Seats()[1]; }

    // Changes the planes' state but not their objects' positions. A finished plane also counts as
    // taken off, and like a parked one it has its home land as its current land.
    static void Place(const Player& seat, Lands lands) {
        for (PlaneController* plane : seat.planes) {
            const int land = lands[plane->index];
            plane->hasTakenOff = land != kHome;
            plane->hasReachedDestination = land == kFinished;
            plane->currentLandIndex = land >= 0 ? land : plane->homeLandIndex;
        }
    }

    BareGame game;
    // Initialised after game, which it launches, and before the constructor's body, which needs
    // the running game.
    GameUtil& util = Launch(game);
    // Belongs to the page in the scene, so it is not deleted here.
    GameBoardController* controller;

private:
    static GameUtil& Launch(BareGame& game) {
        game.Launch();
        return GameUtil::GetInstance();
    }

    static Template PlaneTemplate(GameBoardController& controller, MyColour colour) {
        // The controller is held by reference, so a template must not be called after the
        // controller has gone.
        return [&controller, colour](GameObject& parent) -> GameObject& {
            GameObject& plane = parent.CreateChild("Plane");
            plane.Add<Collider2D>();
            auto& token = plane.Add<PlaneController>();
            token.gameController = &controller;
            token.colour = colour;
            token.spriteRenderer = &plane.Add<SpriteRenderer>();
            return plane;
        };
    }
};

}  // namespace hangars
