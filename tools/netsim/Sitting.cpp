/*
 * Plays one seeded sitting: the players meet, play a match, perhaps go again, and return to the
 * menu. PlayMatch, PlayAgain and GoHome give the bots a plan and then call Step until a condition
 * holds, with their limits measured on the server's virtual clock. Outlasting a limit throws a
 * DriverError, which ends Play at once. The choices made here come from random_, so adding,
 * dropping or moving a draw changes what a given seed plays.
 */
#include "Sitting.h"

#include "Mishaps.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "support/OnlineTable.h"

namespace hangars {
namespace {

// 30 stands twice, which gives it two chances in five against one in five for each other rate.
constexpr std::array kFrameRates = {15, 20, 30, 30, 60};
constexpr int kAffordableGroups = 3;  // The last of them is a ratio zone.
constexpr int kLongestDelayMilliseconds = 400;
constexpr double kLongestMatch = 3 * 3600;
constexpr double kLongestChangeOfScene = 30;
// The result leaves the room after a minute.
constexpr double kLongestResultBeforeRematch = 45;

}  // namespace

// start_ reads server_ and frameSeconds_ draws from random_, so both must stay declared after
// those members.
Sitting::Sitting(std::uint64_t seed, Tally& tally)
    : random_(seed),
      tally_(tally),
      server_({}, seed),
      start_(server_.UtcSeconds()),
      frameSeconds_(1.0 / kFrameRates[random_.Range(0, static_cast<int>(kFrameRates.size()))]) {
    const int players = random_.Range(0, 4) == 0 ? 4 : 2;
    for (int player = 0; player < players; ++player) {
        const Driver::Options options{.setup = {.seed = random_.Bits()}, .server = &server_};
        // owned_ holds the bots through unique_ptr, so the plain pointers in bots_ stay good while
        // the vector grows.
        Bot& bot = *owned_.emplace_back(std::make_unique<Bot>(options, random_.Bits(), tally));
        bots_.push_back(&bot);
        bot.game.frameSeconds = frameSeconds_;
        if (random_.Range(0, 2) == 0) continue;
        // Range leaves out its upper end: with a longest delay of 200, the shortest falls between
        // 0 and 199 milliseconds.
        const int longest = random_.Range(1, kLongestDelayMilliseconds);
        bot.game.Link().SetDelay(random_.Range(0, longest), longest);
        tally.Add(Count::Delays);
    }
}

void Sitting::Play() {
    Meet();
    PlayMatch();
    while (MayPlayAgain() && random_.Range(0, 3) == 0) {
        PlayAgain();
        PlayMatch();
    }
    GoHome();
}

void Sitting::Meet() {
    std::vector<Driver*> games;
    for (Bot* bot : bots_) games.push_back(&bot->game);
    if (games.size() > 2) return MeetInLobby(games);

    // Rows 0 to 2 pick a group for a quick match; 3, one past the last, stands for an invitation.
    const int row = random_.Range(0, kAffordableGroups + 1);
    if (row == kAffordableGroups) return MeetByInvitation(*games[0], *games[1]);
    MeetByQuickMatch(*games[0], *games[1], row);
}

void Sitting::PlayMatch() {
    for (Bot* bot : bots_) bot->plan = Bot::Plan::Play;
    const double start = server_.UtcSeconds();
    Referee referee(server_, bots_, tally_);
    Mishaps mishaps(bots_, referee, random_, tally_, start);

    while (!referee.IsOverEverywhere() || !mishaps.AreOver()) {
        if (server_.UtcSeconds() - start > kLongestMatch) throw DriverError("the match does not end");
        // Copied at each strike because mishaps is local: Story() can still tell what was done
        // after a throw has ended the match.
        if (mishaps.Strike(server_.UtcSeconds())) mishaps_ = mishaps.Story();
        Step();
        referee.Watch(server_.UtcSeconds());
    }
    referee.CompareResults();
}

// Not once a result has stood for so long that its player has left the room, or is about to: the wishes of
// both must cross before then.
bool Sitting::MayPlayAgain() {
    for (int frame = 0; frame * frameSeconds_ < 1; ++frame) Step();
    const double now = server_.UtcSeconds();
    return std::all_of(bots_.begin(), bots_.end(), [now](Bot* bot) {
        return bot->ResultAge(now) < kLongestResultBeforeRematch && bot->SeesResult() &&
               bot->game.CanTap("BtnPlayAgain") && GameUtil::GetInstance().IsConnected() &&
               GameUtil::GetInstance().smartFox->IsInRoom();
    });
}

void Sitting::PlayAgain() {
    for (Bot* bot : bots_) bot->plan = Bot::Plan::PlayAgain;
    // An action id below zero tells the new board, where nothing has been played, from the
    // finished one.
    RunUntil([](Bot& bot) { return bot.MatchDriver() && bot.MatchDriver()->actionID < 0; }, "its rematch");
    tally_.Add(Count::Rematches);
}

void Sitting::GoHome() {
    for (Bot* bot : bots_) bot->plan = Bot::Plan::Leave;
    RunUntil([](Bot& bot) { return bot.IsHome(); }, "the menu");
}

void Sitting::RunUntil(const std::function<bool(Bot&)>& isDone, const char* what) {
    // One deadline serves all the bots together, and a bot that has passed isn't checked again
    // while the later ones catch up.
    const double deadline = server_.UtcSeconds() + kLongestChangeOfScene;
    for (Bot* bot : bots_) {
        while (!isDone(*bot)) {
            if (server_.UtcSeconds() > deadline) {
                throw DriverError(
                    fmt::format("a player does not get to {} from:\n{}", what, bot->game.AllText()));
            }
            Step();
        }
    }
}

void Sitting::Step() {
    // Every bot acts at the same server time; only then does the clock move on by one frame.
    for (Bot* bot : bots_) bot->Act(server_.UtcSeconds());
    server_.Step(frameSeconds_);
}

std::string Sitting::Story() const {
    std::string story = mishaps_;
    for (std::size_t player = 0; player < bots_.size(); ++player) {
        for (const std::string& line : bots_[player]->game.log)
            story += fmt::format("{}: {}\n", player, line);
    }
    return story;
}

}  // namespace hangars
