#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "game/entity/Difficulty.h"
#include "rules/E_PlayerState.h"
#include "rules/MyColour.h"

namespace hangars {

namespace net {
class Object;
}

class GameBoardController;
class GameObject;
class GameUtil;
class MapBase;
class PlaneController;

// One seat of a match, the signed-in user, or a row of a ranking list. The lists that hold a seat share
// it; its planes belong to the match scene.
class Player {
public:
    using Players = std::vector<std::shared_ptr<Player>>;
    using PlanePrefabs = std::array<Template, 4>;  // By colour.

    Player();
    Player(std::string id, std::string name);
    // A local seat.
    Player(MyColour colour, bool isHuman);
    // An online seat, or the signed-in user.
    Player(int index, std::string id, std::string nickname, std::string photoId, int version);
    // A ranking row; `rate` is the share of games won, from 0 to 1.
    Player(int rank, std::string id, std::string nickname, int winCount, int drawCount, int loseCount,
           std::int64_t coins, float rate);

    void InitUtils();
    // The id stands in for an empty nickname.
    const std::string& NickName() const { return nickname.empty() ? id : nickname; }

    // Planes.
    void CreatePlanes(GameBoardController* gameBoardController, MapBase& map,
                      const PlanePrefabs& planePrefabs, bool isNew, bool isOnline);
    // Leaves `planes` as it was when the saved entries are missing or damaged.
    void RestorePlanes(GameBoardController* gameBoardController, MapBase& map,
                       const PlanePrefabs& planePrefabs, int index, bool isOnline);
    static PlaneController* GetPlaneController(GameObject* planeObj);
    void UpdatePlaneSaveData(bool isOnline) const;
    void UpdatePlanePositionSaveData(bool isOnline) const;
    static std::string GetPrefName(std::string_view prefix, int index);
    // The seat's camera focus; until a plane has moved, the parked plane nearest the board's centre.
    Vec2 LastPosition();

    // Turns.
    bool CanMove(int rolledNumber) const;
    // The penalty for a third six in a row: every plane on the way flies home.
    void Roll3Six(bool needUpdateMatchRecord);
    bool CheckHasFinished(bool isOnline);
    int GetFinishedPlaneCount() const;

    // The computer's choice; null when no plane can move.
    PlaneController* GetSuitablePlaneToMove(const MapBase& map, const Players& players, int rolledNumber);
    PlaneController* GetSuitablePlaneToMove(const MapBase& map, const Players& players, int rolledNumber,
                                            Difficulty difficulty);
    // Of the planes that share oriPlane's land, the one that moves.
    PlaneController* GetTopestPlane(const MapBase& map, const Players& players,
                                    PlaneController& oriPlane) const;

    // The online record. With byId the server's keys end in the player's id, as at the start of a match.
    void SetGameRecords(const net::Object& sfsObj, bool byId);
    void SetCoins(const net::Object& sfsObj, bool byId);
    std::string GetRecordString() const;
    std::string GetWinRateString() const;
    std::string GetRecrodSaveString() const;
    void RestoreRecrodsFromSaveString(std::string_view recordStr);

    std::string id;
    std::string name;
    MyColour colour = MyColour::RED;
    bool isHuman = false;
    bool isFinished = false;
    int rank = 0;  // From 1, in finishing order or down a ranking list.
    std::vector<Ref<PlaneController>> planes;
    GameUtil* gameUtil = nullptr;  // Null in a ranking row.
    Vec2 lastPosition{0, 0};
    bool isZooming = false;
    float lastScale = 0;
    int drawnNum = -1;
    int planesCrashedCount = 0;
    int planesBeingCrashedCount = 0;
    int winCount = 0;
    int drawCount = 0;
    int loseCount = 0;
    float rate = 0;  // Per cent, to one decimal.
    int index = 0;   // The colour in a local game, the place in the server's seat list online.
    std::string nickname;
    std::string photoId;
    std::int64_t coins = 0;
    int version = 0;
    bool isDisconnected = false;
    E_PlayerState PlayerGameState = E_PlayerState::Playing;
};

}  // namespace hangars
