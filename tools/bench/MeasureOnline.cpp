// The frames of a whole online match against the real server, with all that players do besides moving.
#include <array>

#include "Benchmarks.h"
#include "Process.h"
#include "Samples.h"
#include "bare/FinishDrawing.h"
#include "engine/Clock.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Pictures.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/match/chat/DialogChat.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "rules/board/Board.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"

namespace hangars::bench {
namespace {

constexpr double kFrameSeconds = 0.1;
constexpr double kLongestMatchSeconds = 2 * 3600;
constexpr double kThinkingSeconds = 0.5;
constexpr double kResultSeconds = 3;
// Something besides a move, every so many turns.
constexpr int kTurnsPerAside = 2;
constexpr int kSentenceCount = 8;
// Bare frames are drawn in between, so that both see the machine in the same mood.
constexpr int kFramesPerTurn = 500;
constexpr int kBareFramesPerTurn = 100;

constexpr std::array kThrowButtons{"BtnThrowEgg", "BtnThrowBomb", "BtnThrowShit", "BtnThrowTomato"};

// The player whose frames are measured, with everything drawn on the offscreen display.
class DrawnGame final : public Driver {
public:
    std::function<void(double)> onFrame;

    explicit DrawnGame(const Options& options) : Driver(options) {
        canvas_ = &OwnDisplay().BeginFrame(Pictures::Get(), Fonts::Get());
    }

    const Canvas& OwnCanvas() const { return *canvas_; }

protected:
    void RunFrame(double seconds) override {
        const Stopwatch frame;
        Driver::RunFrame(seconds);
        if (!IsRunning() || !Use().HasPicture()) return;
        Use().Draw(OwnDisplay());
        OwnDisplay().Present();
        FinishDrawing();
        if (onFrame) onFrame(frame.Milliseconds());
    }

private:
    const Canvas* canvas_ = nullptr;
};

GameBoardSFSController& DriverOf(Driver& game) { return game.The<GameBoardSFSController>(); }

// What a player does once in a while: chat, throw, offer a draw. `step` counts up from 0.
class Asides {
public:
    Asides(DrawnGame& measured, Driver& other) : measured_(measured), other_(other) {}

    // Each item both ways and the draw offer first, then emotions and sentences by turns.
    void Next() {
        const int step = step_++;
        constexpr int kThrows = 2 * static_cast<int>(kThrowButtons.size());
        const int emotions = static_cast<int>(DialogChat::emotionNames.size());
        if (step < kThrows) return Throw(step);
        if (step == kThrows) return OfferDraw();
        const int chat = step - kThrows - 1;
        if (chat % 3 == 2 && chat / 3 < 2 * kSentenceCount) return Sentence(chat / 3);
        if (chat - chat / 3 < emotions) {
            const int emotion = chat - chat / 3;
            return Emotion(emotion % 2 == 0 ? measured_ : other_, emotion);
        }
    }

private:
    static void OpenChat(Driver& game, std::string_view tab) {
        game.Tap("BtnChat");
        game.Wait(kThinkingSeconds);
        game.Tap(tab);
    }

    // A choice closes the chat by itself.
    static void CloseChat(Driver& game) {
        game.Wait(kThinkingSeconds);
        if (game.IsShown("DialogChat/BtnClose") && game.CanTap("DialogChat/BtnClose")) {
            game.Tap("DialogChat/BtnClose");
        }
    }

    void Emotion(Driver& game, int id) {
        OpenChat(game, "TabEmotions");
        game.Tap("Emotion" + std::to_string(id));
        CloseChat(game);
    }

    // The chosen sentences, and one typed in.
    void Sentence(int step) {
        Driver& game = step % 2 == 0 ? measured_ : other_;
        OpenChat(game, "TabSentences");
        game.Tap("Sentence" + std::to_string(step / 2 + 1));
        CloseChat(game);
        if (step % 4 == 1) {
            GameBoardSFSController& talk = DriverOf(other_);
            talk.SendPlayerInputMessage(GameUtil::GetInstance().GetMyColour(), "Nice move! 好一步棋 👍");
        }
    }

    // Each item, at the measured player and by it.
    void Throw(int step) {
        Driver& thrower = step % 2 == 0 ? other_ : measured_;
        const char* button = kThrowButtons.at(static_cast<std::size_t>(step / 2));
        if (!thrower.IsShown(button)) thrower.Tap("SeatPanel2");  // The opponent's, seen from either side.
        if (thrower.IsShown(button)) thrower.Tap(button);
        if (thrower.IsShown("DialogPlayerInfo/BtnClose")) thrower.Tap("DialogPlayerInfo/BtnClose");
    }

    void OfferDraw() {
        DriverOf(other_).BtnDrawClicked();
        measured_.WaitFor("BtnNo");
        measured_.Tap("BtnNo");
    }

    DrawnGame& measured_;
    Driver& other_;
    int step_ = 0;
};

// A roll or a move for whichever of the two may act. False when neither could.
bool Act(Driver& game, int& plane) {
    GameBoardController& match = game.Match();
    if (match.IsGameEnded()) return false;
    if (match.canRollDice && game.CanTap("BtnDice")) {
        game.Tap("BtnDice");
        return true;
    }
    if (!match.canClickPlane) return false;
    plane = (plane + 1) % rules::kPlanesPerColour;
    game.TapAt(game.PlaceOf(*match.currentPlayer->planes.at(plane)->gameObject));
    return true;
}

}  // namespace

void MeasureOnline(const Options& options) {
    TestServer server;
    Driver::Options setup{.setup = {.width = options.width, .height = options.height},
                          .server = &server,
                          .language = options.language};
    DrawnGame measured(setup);
    Driver other(setup);
    measured.frameSeconds = other.frameSeconds = kFrameSeconds;
    MeetByQuickMatch(measured, other);
    measured.WaitUntil([&measured] { return measured.Match().canRollDice || measured.Match().isMoving; }, 60);

    const Canvas& canvas = measured.OwnCanvas();
    const int picturesAtStart = canvas.RasterisedCount();
    const int glyphsAtStart = canvas.GlyphCount();
    Process window("bare-window", {std::to_string(options.width), std::to_string(options.height)});
    Samples frames, bare;
    measured.onFrame = [&](double milliseconds) {
        frames.Add(milliseconds);
        if (frames.Count() % kFramesPerTurn != 0) return;
        window.Write(std::string(kBareFramesPerTurn, '.'));
        for (int i = 0; i < kBareFramesPerTurn; ++i) bare.Add(std::stod(window.ReadAfter()));
    };

    Asides asides(measured, other);
    const double start = Clock::Get().realTime;
    std::array<int, 2> planes{};
    for (int turns = 0; !measured.Match().IsGameEnded();) {
        if (Clock::Get().realTime - start > kLongestMatchSeconds) measured.Fail("the match does not end");
        const bool acted = Act(measured, planes[0]) || Act(other, planes[1]);
        if (acted && ++turns % kTurnsPerAside == 0) asides.Next();
        measured.Wait(kThinkingSeconds);
    }
    measured.Wait(kResultSeconds);

    Report("online_frames", frames.Count());
    Report("online_frame_ms", frames.Median());
    Report("bare_online_frame_ms", bare.Median());
    Report("online_worst_frame_ms", frames.Percentile(99.9));
    Report("bare_online_worst_frame_ms", bare.Percentile(99.9));
    Report("art_rasterised_in_online_play", canvas.RasterisedCount() - picturesAtStart);
    Report("glyphs_rasterised_in_online_play", canvas.GlyphCount() - glyphsAtStart);
}

}  // namespace hangars::bench
