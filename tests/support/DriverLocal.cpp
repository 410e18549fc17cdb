// The driver's verbs for a local game.
#include "engine/Random.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "rules/Die.h"
#include "support/Driver.h"

namespace hangars {
namespace {

// A 2D roll draws a face that is never shown, and then the nine that are.
constexpr std::size_t kDrawsPerRoll = 10;
// Counted in frames' seconds, not real ones. It is long because other seats may have to play
// first.
constexpr double kLongestWaitForAPerson = 120;

Player& SeatOf(const GameBoardController& match, MyColour colour) {
    for (const auto& seat : match.players) {
        if (seat->colour == colour) return *seat;
    }
    throw DriverError("no seat has that colour");
}

}  // namespace

void Driver::StartLocal(const LocalSetup& setup) {
    Use();
    setup.Apply();
    OpenBoard();
}

// Writes the position as a saved match and then opens it the way a restored one is opened.
void Driver::StartLocal(const LocalSetup& setup, const Position& position, MyColour turn) {
    Use();
    position.Save(setup, turn);
    ContinueLocal();
}

void Driver::ContinueLocal() {
    Use();
    GameUtil::GetInstance().isOnline = false;
    GameUtil::GetInstance().gameType = GameType::LocalRestore;
    OpenBoard();
}

void Driver::OpenBoard() {
    GameUtil::GetInstance().GoToGameBoardScene();
    WaitUntil([] { return !Scene::Get().IsChanging(); });
}

void Driver::UseDice3D(Dice3DType type) {
    GameBoardController& match = Match();
    match.isDice3D = true;
    match.dice3DType = type;
    match.RefreshDice3DObject();
}

GameBoardController& Driver::Match() {
    Use();
    auto* match = Scene::Get().FindComponent<GameBoardController>("GameBoardController");
    if (!match) Fail("no match is on the screen");
    return *match;
}

void Driver::LoadDice(int number, const std::vector<int>& further) {
    Use();
    // A neighbouring face that always differs from the wanted one: on a six-sided die 3 gives 4,
    // and 6 gives 1. The pairs below run other, number, five times over, so the tenth draw, the
    // last one shown, is the wanted number.
    const int other = number % rules::kDieFaces + 1;
    std::vector<int> draws;
    while (draws.size() < kDrawsPerRoll) draws.insert(draws.end(), {other, number});
    draws.insert(draws.end(), further.begin(), further.end());

    // Answers only draws from 1 up to but not including kDieFaces + 1, which is a die's range.
    // Other draws, and those after the list is used up, return false and are left to chance.
    Random::Get().rigging = [draws, next = std::size_t{0}](int low, int high, int& result) mutable {
        if (next == draws.size() || low != 1 || high != rules::kDieFaces + 1) return false;
        result = draws[next++];
        return true;
    };
}

void Driver::Roll(int number) {
    const GameBoardController& match = Match();
    WaitUntil([&match] { return match.canRollDice; }, kLongestWaitForAPerson);
    LoadDice(number, /*further=*/{number});  // A third six is drawn a second time.
    Tap("BtnDice");
    if (match.canRollDice) Fail("the tap did not roll the die");
    // Cleared before the wait, so that the rolls of other seats are not answered from what is left
    // of the list.
    Random::Get().rigging = nullptr;
    WaitForPerson();
}

// The plane is an index into the seat's list, and at() throws if there is none.
void Driver::TapPlane(MyColour colour, int plane) {
    TapAt(PlaceOf(*SeatOf(Match(), colour).planes.at(plane)->gameObject));
}

void Driver::MovePlane(int plane) {
    const GameBoardController& match = Match();
    if (!match.canClickPlane) Fail("no plane can be chosen now");
    TapPlane(CurrentColour(), plane);
    // The choice may still be open just after the tap, and WaitForPerson() would then return at
    // once, before the plane has moved.
    WaitUntil([&match] { return match.isMoving; }, /*mostSeconds=*/2);
    WaitForPerson();
}

void Driver::RollAndMove(int number, int plane) {
    Roll(number);
    MovePlane(plane);
}

void Driver::WaitForPerson() {
    const GameBoardController& match = Match();
    WaitUntil(
        [&match] { return match.canRollDice || match.canClickPlane || match.status != GameStatus::Playing; },
        kLongestWaitForAPerson);
}

hangars::Lands Driver::Lands(MyColour colour) {
    hangars::Lands lands{};
    // Placed by each plane's own index, so the result does not depend on the order of the list.
    for (const PlaneController* plane : SeatOf(Match(), colour).planes)
        lands[plane->index] = plane->currentLandIndex;
    return lands;
}

MyColour Driver::CurrentColour() { return Match().currentPlayer->colour; }

}  // namespace hangars
