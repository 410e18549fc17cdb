/*
 * Runs the real server binary as a child process and checks it from outside: its output, its exit
 * status, its limit of open files, its web port and the accounts it leaves on disk. Start launches
 * it through a shell and reads up to the listening line, Port looks up the ports it got, and Stop
 * signals it and collects its status. One temporary folder serves all starts within a test, so a
 * restarted server finds the data of the one before. The last test uses this to kill the server in
 * the middle of settling matches.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <toml++/toml.h>

#include "net/TlsNetwork.h"
#include "rules/ServerConstants.h"
#include "server/Random.h"
#include "server/Shell.h"
#include "server/accounts/Accounts.h"
#include "server/config/Files.h"
#include "server/config/ServerSettings.h"
#include "server/support/PollUntil.h"
#include "server/support/ScriptedPlayer.h"
#include "support/ActionWords.h"
#include "support/TempFolder.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;

using testing::HasSubstr;

// The real hangars-server, on free ports.
class ServerProgram : public testing::Test {
protected:
    // Ends a server that a test left running. This happens before the members are destroyed, so
    // the process is gone before its data folder is.
    ~ServerProgram() override {
        if (log_) Stop(SIGKILL);
    }

    // The flags are pasted in unquoted, so one string can hold several of them.
    std::string Command(const std::string& flags) const {
        return fmt::format("'{}' --data-dir {} {}", HANGARS_SERVER, folder / "data", flags);
    }

    // `shell` runs first, as `ulimit` would. Returns what the server said before it was listening.
    std::vector<std::string> Start(const std::string& shell = "") {
        // The shell prints its own process id and exec then puts the server in its place under
        // that same id, so the first line read is the server's pid. Without exec a signal would
        // hit the shell instead. Limits set by `shell` carry over to the server in the same way.
        log_ = popen(("echo $$; " + shell + "exec " + Command("--port 0 --http-port 0")).c_str(), "r");
        process_ = std::stoi(ReadLine());
        std::vector<std::string> before;
        // An empty string means the output has ended, since a blank line would still hold its
        // newline. The server has then quit before listening.
        for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
            if (line.find("listening on 127.0.0.1") != std::string::npos) return before;
            before.push_back(line);
        }
        ADD_FAILURE() << "the server did not start";
        return before;
    }

    // The soft limit of open files.
    std::string FileLimit() const {
        // The whole line is returned, name and columns included. The soft limit is its first
        // number, which is what the callers' patterns match.
        std::ifstream limits(fmt::format("/proc/{}/limits", process_));
        for (std::string line; std::getline(limits, line);) {
            if (line.starts_with("Max open files")) return line;
        }
        return "";
    }

    // Returns the status as waitpid gives it.
    int Stop(int signal) {
        // Reading to the end of the output waits for the server to close it, and keeps a server
        // that is still writing from blocking on a full pipe.
        kill(process_, signal);
        while (!ReadLine().empty()) continue;
        // Clearing log_ tells the destructor that there is nothing left to stop, and lets Start be
        // called again.
        return pclose(std::exchange(log_, nullptr));
    }

    // Start asks for port 0, so the real numbers are known only from the client.toml in the data
    // folder. A missing key gives 0.
    int Port(const char* key) const {
        return toml::parse_file(folder / "data/client.toml")["server"][key].value_or(0);
    }

    const TempFolder folder;

private:
    // Returns the line with its newline, or an empty string at the end of the output. A line
    // longer than the buffer comes back in pieces.
    std::string ReadLine() {
        std::array<char, BUFSIZ> line{};
        return std::fgets(line.data(), line.size(), log_) ? line.data() : "";
    }

    std::FILE* log_ = nullptr;
    pid_t process_ = 0;
};

TEST_F(ServerProgram, CurlReachesItWithItsCertificateAndSigtermStopsItCleanly) {
    // The folder is made by hand because the settings have to be in it before the first start.
    MakePrivateFolder(folder / "data");
    WriteFile(folder / "data/server.toml", "info.english.title = 'Welcome aboard'", Readers::OwnerOnly);
    Start();
    EXPECT_THAT(Curl(fmt::format("--cacert {} https://localhost:{}/varnholt/get_info.php",
                                 folder / "data/server.crt", Port("http_port")))
                    .output,
                HasSubstr("Welcome aboard"));
    // Status 0 means a normal exit with code 0. A process that the signal itself had killed would
    // give a nonzero status.
    EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, ItRaisesItsLimitOfOpenFilesToWhatItsConnectionsNeedAndSaysWhenItCannot) {
    // Lowers the soft limit alone, so the server is free to raise it again. The sum is 12000 + 2 *
    // 256 + 64 = 12576, and the machine's hard limit must be at least that for the test to pass.
    EXPECT_THAT(Start("ulimit -Sn 512; "), testing::IsEmpty());
    // 12000 game connections, twice 256 for the web port's, and some to spare.
    EXPECT_THAT(FileLimit(), testing::MatchesRegex("Max open files +12576 .*"));
    Stop(SIGKILL);

    // The soft limit goes down first because the hard one cannot be set below it. The server then
    // settles for 4096, says so in one line and still starts.
    EXPECT_THAT(Start("ulimit -Sn 1024; ulimit -Hn 4096; "),
                testing::ElementsAre(HasSubstr("the limit of open files is 4096, below the 12576")));
    EXPECT_THAT(FileLimit(), testing::MatchesRegex("Max open files +4096 .*"));
}

TEST_F(ServerProgram, WhatKeepsItFromStartingIsSaidInOneLine) {
    // This server keeps running through all the cases, so that its two ports are taken for the
    // first two.
    Start();
    WriteFile(folder / "bad.toml", "login.user_limit = -1", Readers::OwnerOnly);
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("--port {} --http-port 0", Port("port")), "in use"},
        {fmt::format("--port 0 --http-port {}", Port("http_port")), "in use"},
        {"--config " + folder / "bad.toml", "bad.toml: login.user_limit must be"},
        {"--config " + folder / "none.toml", "none.toml: No such file"},
        {"--listen everywhere", "not an IP address"},
        {"--port 70000", "--port"},
        {"--fast", "--fast"},
    };
    for (const auto& [flags, message] : cases) {
        const CommandResult result = RunCommand(Command(flags));
        EXPECT_EQ(result.exitCode, 1) << flags;
        // The pattern has to match the whole output, so a second line would fail the case even if
        // the message is there.
        EXPECT_THAT(result.output,
                    testing::AllOf(testing::MatchesRegex("hangars-server: [^\n]*\n"), HasSubstr(message)));
    }
}

// Two-player matches for a stake of 100 on the real program. Match n has the players 2n and 2n + 1.
class KilledServer : public ServerProgram {
protected:
    static constexpr int kMatches = 8;

    // Waits for one event or command and uses it up. The client's events are processed between
    // tries, as nothing would arrive otherwise.
    template <class What>
    static void Await(ScriptedPlayer& player, What what) {
        PollUntil([&] { return static_cast<bool>(player.Take(what)); },
                  [&] { player.client->ProcessEvents(); });
    }

    // Has to be called with 0, 1, 2 and so on, since players are appended and then found again at
    // 2 * number. The waits keep the handshake in order: the room exists before the second player
    // looks for one, and both have introduced themselves before the first starts the game.
    void StartMatch(int number) {
        for (int seat = 0; seat < 2; ++seat) {
            ScriptedPlayer& player = players.emplace_back(*network, random.Hex(64));
            player.Connect("guest", Port("port"));
            Await(player, net::EventType::Login);
            if (seat == 0) player.CreateRoom(fmt::format("G1_{}", number), "G1");
            if (seat == 1) player.client->QuickJoinGame("G1", "");
            Await(player, net::EventType::RoomJoin);
            player.Send(InitCommand(ServerConstants::INIT_ME));
        }
        ScriptedPlayer& first = players[2 * number];
        Await(first, ServerConstants::INIT_GAME);
        first.Send(InitCommand(ServerConstants::START_GAME));
        for (ScriptedPlayer* player : {&first, &players.back()}) {
            Await(*player, ServerConstants::START_GAME);
            player->Send(InitCommand(ServerConstants::CAN_START_GAME));
        }
        Await(first, ServerConstants::CAN_START_GAME);
    }

    Random random;
    // Empty until the server has started once, because it is built from the certificate found in
    // the data folder.
    std::optional<net::TlsNetwork> network;
    // Declared after the network that the players are given, so they are destroyed before it. A
    // deque keeps references to its elements valid while more are appended.
    std::deque<ScriptedPlayer> players;
};

TEST_F(KilledServer, RestartsWithEveryMatchWhollySettledOrNotAtAll) {
    // Every player is a new guest from the same address.
    MakePrivateFolder(folder / "data");
    WriteFile(folder / "data/server.toml", fmt::format("login.new_accounts_at_once = {}", 2 * kMatches),
              Readers::OwnerOnly);
    Start();
    network.emplace(ReadFile(folder / "data/server.crt"));
    for (int match = 0; match < kMatches; ++match) StartMatch(match);

    // The first seat of every match resigns, and the server dies as soon as it has announced one end.
    for (int match = 0; match < kMatches; ++match)
        players[2 * match].Report(GameCommand(ServerConstants::RESIGN), Resignation(0, 1));
    // Waits for the winner of match 0 alone. The other seven matches may be at any stage when the
    // kill comes.
    Await(players[1], ServerConstants::RESIGN);
    Stop(SIGKILL);
    Start();

    const ServerSettings settings;
    const SystemClock clock;
    Accounts accounts(folder / "data/accounts.db", settings, clock, random);
    for (int match = 0; match < kMatches; ++match) {
        const Account loser = accounts.Find(players[2 * match].id).value();
        const Account winner = accounts.Find(players[2 * match + 1].id).value();
        // Either 0 or 1, and both accounts must agree with it: 0 leaves each with 5000 coins, 1
        // gives the loser 4900 and the winner 5090.
        const int settled = winner.record.wins;
        EXPECT_EQ(loser.record.losses, settled);
        EXPECT_EQ(loser.coins, 5000 - 100 * settled);
        EXPECT_EQ(winner.coins, 5000 + 90 * settled);

        players[2 * match + 1].client->ProcessEvents();
        // Match 0's announcement was already used up by the wait above, so it is counted as
        // announced without looking.
        const bool wasAnnounced = match == 0 || players[2 * match + 1].Take(ServerConstants::RESIGN);
        // What was announced must be settled. The reverse is allowed, as the server may die after
        // settling a match and before telling anyone.
        EXPECT_TRUE(settled == 1 || !wasAnnounced) << "match " << match;
    }
}

}  // namespace
}  // namespace hangars::server
