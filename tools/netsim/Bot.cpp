/*
 * Plays one device by looking at its screen and posting touches. Act runs once a frame: it notes
 * when a result came up, lifts a finger still down, and only when the next look is due chooses one
 * thing to do, in the match or in the menu. A tap therefore spans two calls, PointerDown from
 * Press and PointerUp from the next Act. The choices depend on plan and idleUntil, which others
 * may set between frames.
 */
#include "Bot.h"

#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/match/dialogs/DialogBottomMessage.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/online/GameBoardSFSController.h"
#include "game/screens/DialogMessage2.h"
#include "game/services/GameUtil.h"
#include "platform/Platform.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// The bounds, in seconds, of the random pause between two looks.
constexpr float kQuickestLook = 0.05F;
constexpr float kSlowestLook = 0.9F;
constexpr double kPatienceAtTheGate = 15;

}  // namespace

Bot::Bot(const Driver::Options& options, std::uint64_t seed, Tally& tally)
    : game(options), random_(seed), tally_(tally) {}

// Looks for the driver only while none is held, and not during a change of scene. Use() comes
// first because Scene and GameUtil are reached through global accessors while several games share
// the process. With a driver already held it returns early, without calling Use().
GameBoardSFSController* Bot::MatchDriver() {
    if (driver_ || !game.IsRunning()) return driver_;
    game.Use();
    if (Scene::Get().Name() == GameUtil::SCENE_GAME && !Scene::Get().IsChanging()) {
        driver_ = GameUtil::GetInstance().GetGameBoardSFSController();
    }
    return driver_;
}

bool Bot::SeesResult() {
    return MatchDriver() && driver_->gameBoardController->dialogEndGame->gameObject->ActiveSelf();
}

bool Bot::IsHome() {
    // When MatchDriver finds nothing in a running game it has just called Use(), so GameUtil below
    // belongs to this game.
    if (!game.IsRunning() || MatchDriver()) return false;
    return GameUtil::GetInstance().GetLastRoomID(/*checkTime=*/false, /*checkAutoRejoinOnQuitGame=*/false) <
               0 &&
           (game.CanTap("BtnOnline") || game.CanTap("GUIRooms/BtnFriends"));
}

void Bot::Act(double now) {
    if (!IsAwake()) return;
    // Kept up in every waking frame, ahead of the early returns, so that ResultAge does not depend
    // on when the next look falls.
    if (!SeesResult()) {
        resultSince_.reset();
    } else if (!resultSince_) {
        resultSince_ = now;
    }
    // The exchange empties fingerAt_, so each press is lifted once. This does not wait for
    // nextLook_, or a tap would turn into a long hold.
    if (const auto place = std::exchange(fingerAt_, std::nullopt)) {
        return game.Use().Post({.type = InputEvent::Type::PointerUp, .position = *place});
    }
    if (now < nextLook_) return;
    nextLook_ = now + random_.Range(kQuickestLook, kSlowestLook);

    game.Use();
    if (DismissOverlays()) return;
    if (const GameBoardSFSController* driver = MatchDriver()) {
        // Keeps the wait at the gate from including time spent in the match.
        behindGateSince_ = now;
        ActInMatch(*driver, now);
    } else {
        ActInMenu(now);
    }
}

// The last button of the system's box is the one that commits to nothing.
bool Bot::DismissOverlays() {
    platform::Platform& platform = platform::Platform::Get();
    if (const auto message = platform.messageBox.Current()) {
        platform.messageBox.Press(message->buttons.size() - 1);
    } else if (const auto advert = platform.overlay.fullScreenCard) {
        advert->close();
    } else {
        return false;
    }
    return true;
}

void Bot::ActInMenu(double now) {
    // Restarted at each look without the join room, so it measures one unbroken stay there: shown
    // since second 100, the way back is tried after 115.
    if (!game.IsShown("GUIJoinRoom")) behindGateSince_ = now;
    if (Tap("DialogMessage/Button1") || plan == Plan::PlayAgain || IsHome()) return;
    if (now - behindGateSince_ > kPatienceAtTheGate && Tap("GUIGate/BtnBack")) return;
    if (!Tap("GUIRooms/BtnBack")) Tap("BtnOnline");
}

void Bot::ActInMatch(const GameBoardSFSController& driver, double now) {
    if (SeesResult()) {
        if (plan == Plan::PlayAgain) Tap("BtnPlayAgain");
        if (plan == Plan::Leave) Tap("BtnEndOnlineGame");
    } else if (driver.dialogMessage->gameObject->ActiveSelf()) {
        // Messages are answered even during an idle spell; only the turns are left alone.
        Tap("DialogMessage/Button1");
    } else if (now >= idleUntil) {
        Play(driver);
    }
}

void Bot::Play(const GameBoardSFSController& driver) {
    if (driver.dialogBottomMessage->gameObject->ActiveSelf()) {
        AnswerPrompt();
        return;
    }
    // True also when the look went into opening or closing the card, which leaves the dice for a
    // later look.
    if (UseCard()) return;

    const GameBoardController& board = *driver.gameBoardController;
    if (board.canRollDice) {
        if (game.CanTap(*board.btnDiceImg->gameObject)) Press(*board.btnDiceImg->gameObject);
    } else if (board.canClickPlane) {
        ChoosePlane(board);
    }
}

// They go through with a resignation, and toss a coin over a draw.
bool Bot::AnswerPrompt() {
    const bool agrees = plan == Plan::Resign || random_.Range(0, 2) == 0;
    return (agrees && Tap("DialogBottomMessage/BtnYes")) || Tap("DialogBottomMessage/BtnNo");
}

// The card's buttons work from the tenth turn on, and only on their own.
bool Bot::UseCard() {
    constexpr int kActionsBeforeButtons = 20;
    const bool wantsCard = plan == Plan::OfferDraw || plan == Plan::Resign;
    if (!wantsCard || !driver_->gameBoardController->isMyTurn || driver_->actionID < kActionsBeforeButtons) {
        // Closes a card left open; without one this is false, and Play goes on to the dice.
        return Tap("DialogPlayerInfo/BtnClose");
    }
    // With the button out of reach, this look taps the seat's panel, and a later look tries the
    // button again.
    if (!Tap(plan == Plan::Resign ? "BtnResign" : "BtnDraw")) return Tap("SeatPanel0");

    tally_.Add(plan == Plan::Resign ? Count::Resignations : Count::DrawOffers);
    // An offer is made once. Resign stays set, because AnswerPrompt needs it to say yes for
    // certain.
    if (plan == Plan::OfferDraw) plan = Plan::Play;
    return true;
}

void Bot::ChoosePlane(const GameBoardController& board) {
    std::vector<const PlaneController*> movable;
    for (const PlaneController* plane : board.currentPlayer->planes) {
        if (plane->CanMove(board.rolledNumber)) movable.push_back(plane);
    }
    if (movable.empty()) throw DriverError("a plane is to be chosen, but none can move");
    Press(*movable[random_.Range(0, static_cast<int>(movable.size()))]->gameObject);
}

// False means that nothing was touched, which lets callers chain a second choice behind it.
bool Bot::Tap(std::string_view path) {
    const GameObject* object = game.TryFind(path);
    if (!object || !game.CanTap(*object)) return false;
    Press(*object);
    return true;
}

void Bot::Press(const GameObject& object) {
    // The place is remembered rather than the object, which may have moved or gone by the time the
    // finger lifts.
    fingerAt_ = game.PlaceOf(object);
    game.Use().Post({.type = InputEvent::Type::PointerDown, .position = *fingerAt_});
}

}  // namespace hangars
