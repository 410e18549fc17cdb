/*
 * Creates a seat's planes, saves and restores them, and answers the questions of a turn from their
 * state. A save is two entries for each seat: an array with one state string per plane, and the
 * planes' lands joined by '#'. Online and local matches use separate stores, which isOnline
 * selects. Restoring reads and checks both entries before it creates a plane, so a bad save leaves
 * the seat untouched. Saving names the entries by the seat's own index, so RestorePlanes must be
 * given the same one.
 */
#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/entity/Fields.h"
#include "game/entity/MapBase.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/NumberText.h"
#include "game/services/OnlineSaveUtil.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

// By colour, the plane that parks nearest the centre of the classic board.
constexpr std::array<int, rules::kColourCount> kFocusPlane = {1, 3, 2, 0};
// A focus this close to (0, 0), its starting value, counts as not yet set.
constexpr float kUnsetFocusRadius = 1e-5F;

// A seat's planes as one of the two saves holds them.
struct SavedPlanes {
    std::vector<std::string> states;
    std::vector<std::string> lands;
};

// A missing state array becomes an empty one, which FitsBoard then refuses by its length.
template <class Store>
SavedPlanes LoadPlanes(int seat) {
    return {Store::GetStringArray(Player::GetPrefName(Store::PlaneData, seat))
                .value_or(std::vector<std::string>{}),
            SplitFields(Store::GetString(Player::GetPrefName(Store::PlanePosition, seat)))};
}

// A damaged save must not put a plane on a land that does not exist or that it could never reach.
bool FitsBoard(const SavedPlanes& saved, const rules::Board& board, MyColour colour) {
    if (saved.states.size() != rules::kPlanesPerColour || saved.lands.size() != saved.states.size()) {
        return false;
    }

    for (int plane = 0; plane < rules::kPlanesPerColour; ++plane) {
        const int parkingLand = board.ParkingLand(colour, plane);
        const std::vector<std::string> state = SplitFields(saved.states[plane]);
        // A state has two fields, the first being the plane's parking land. Text that is no number
        // parses to an empty optional, which is unequal to the land and so refused as well.
        if (state.size() != 2 || ParseWholeNumber(state[0]) != parkingLand) return false;

        const std::optional<int> land = ParseWholeNumber(saved.lands[plane]);
        // A plane may stand on its own parking land or on its colour's path, where PathPosition is
        // not negative.
        if (!land || (*land != parkingLand && board.PathPosition(colour, *land) < 0)) return false;
    }
    return true;
}

}  // namespace

void Player::CreatePlanes(GameBoardController* gameBoardController, MapBase& map,
                          const PlanePrefabs& planePrefabs, bool isNew, bool isOnline) {
    assert(rules::IsSeatColour(colour));
    Scene& scene = Scene::Get();
    const bool hasBoard = gameBoardController && gameBoardController->gameBoard;
    GameObject& parent = hasBoard ? *gameBoardController->gameBoard : scene.CreateRoot("Planes");

    planes.clear();
    for (int i = 0; i < rules::kPlanesPerColour; ++i) {
        PlaneController* plane =
            GetPlaneController(&scene.Instantiate(planePrefabs[static_cast<int>(colour)], parent));
        const int parkingLand = map.GetPlaneStartIndex(colour) + i;
        // RestorePlanes passes isNew as false and calls the shorter Init itself, after the whole
        // set has been created.
        if (isNew) plane->Init(gameBoardController, &map, i, parkingLand, parkingLand, colour, isOnline);
        planes.emplace_back(plane);
    }
}

void Player::RestorePlanes(GameBoardController* gameBoardController, MapBase& map,
                           const PlanePrefabs& planePrefabs, int index, bool isOnline) {
    const SavedPlanes saved = isOnline ? LoadPlanes<OnlineSaveUtil>(index) : LoadPlanes<LocalSaveUtil>(index);
    // This must come before CreatePlanes, which empties the list. The colour is tested first
    // because FitsBoard looks up lands by it.
    if (!rules::IsSeatColour(colour) || !FitsBoard(saved, map.board, colour)) return;

    CreatePlanes(gameBoardController, map, planePrefabs, /*isNew=*/false, isOnline);
    for (int i = 0; i < rules::kPlanesPerColour; ++i) {
        planes[i]->Init(gameBoardController, &map, i, isOnline);
        // RestoreFromSave gets the full list, but the planes after this one have not been
        // initialised yet.
        planes[i]->RestoreFromSave(*this, planes, saved.states[i], saved.lands[i]);
    }
}

PlaneController* Player::GetPlaneController(GameObject* planeObj) {
    return planeObj ? planeObj->Get<PlaneController>() : nullptr;
}

void Player::UpdatePlaneSaveData(bool isOnline) const {
    // Without planes nothing is written, so an earlier save stays as it is.
    if (planes.empty()) return;
    std::vector<std::string> states;
    for (const PlaneController* plane : planes) states.push_back(plane->ToSaveString());

    if (isOnline) {
        OnlineSaveUtil::SaveStringArray(GetPrefName(OnlineSaveUtil::PlaneData, index), states);
    } else {
        LocalSaveUtil::SaveStringArray(GetPrefName(LocalSaveUtil::PlaneData, index), states);
    }
}

void Player::UpdatePlanePositionSaveData(bool isOnline) const {
    if (planes.empty()) return;
    std::string lands;
    for (const PlaneController* plane : planes) {
        // Lands 5, 12, 0 and 3 become "5#12#0#3", which LoadPlanes splits again.
        if (!lands.empty()) lands += '#';
        lands += std::to_string(plane->currentLandIndex);
    }

    if (isOnline) {
        OnlineSaveUtil::SaveValue(GetPrefName(OnlineSaveUtil::PlanePosition, index), lands);
    } else {
        LocalSaveUtil::SaveValue(GetPrefName(LocalSaveUtil::PlanePosition, index), lands);
    }
}

std::string Player::GetPrefName(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

Vec2 Player::LastPosition() {
    // The size check keeps the index from kFocusPlane in range. The position found is stored for
    // later calls.
    if (Length(lastPosition) < kUnsetFocusRadius && planes.size() == rules::kPlanesPerColour) {
        lastPosition = Vec2(planes[kFocusPlane[static_cast<int>(colour)]]->gameObject->Position());
    }
    return lastPosition;
}

bool Player::CanMove(int rolledNumber) const {
    return std::any_of(planes.begin(), planes.end(),
                       [=](const PlaneController* plane) { return plane->CanMove(rolledNumber); });
}

void Player::Roll3Six(bool needUpdateMatchRecord) {
    if (needUpdateMatchRecord && !gameUtil->isOnline) {
        gameUtil->matchRecord->UpdateRolled6Count(static_cast<int>(colour), 1);
        gameUtil->matchRecord->UpdateRoll3SixCount(static_cast<int>(colour), 1);
    }
    for (PlaneController* plane : planes) {
        if (!plane->IsOnTheWay()) continue;
        // Each flight is counted before FlyBackHome is called, so the count already includes it
        // there.
        ++gameUtil->planesFlyingCount;
        plane->FlyBackHome(/*hasFinished=*/false, /*isResign=*/false);
    }
}

bool Player::CheckHasFinished(bool isOnline) {
    const RoomGroup* group = gameUtil->currentRoomGroup.get();
    // Without its room group an online match cannot tell how many planes are needed, and
    // isFinished keeps its value.
    if (isOnline && !group) return false;

    const bool isQuickMode = isOnline && group->isQuickMode;
    const int needed =
        isQuickMode ? rules::ServerConstants::QUICK_MODE_PlANE_WIN_COUNT : static_cast<int>(planes.size());
    // With four planes and three of them at the destination, a match outside quick mode gives 3 >=
    // 4, and the seat plays on.
    isFinished = GetFinishedPlaneCount() >= needed;
    return isFinished;
}

int Player::GetFinishedPlaneCount() const {
    return static_cast<int>(std::count_if(planes.begin(), planes.end(), [](const PlaneController* plane) {
        return plane && plane->hasReachedDestination;
    }));
}

}  // namespace hangars
