/*
 * Runs a real server on a local port and talks to it over TLS, with scripted clients for whole
 * matches and hand-made peers for stalled, silent or garbled connections. The server has its own
 * thread; the clients live on the test's thread and move when WaitUntil processes their events, so
 * a test acts and then awaits an event or a reply. Tests that need other limits start a second
 * server through Serving, with the fixture's accounts and certificate. Players have to leave
 * before a server is stopped and its thread joined.
 */
#include <array>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include "net/Frames.h"
#include "net/TlsNetwork.h"
#include "rules/ServerConstants.h"
#include "server/Host.h"
#include "server/config/Certificate.h"
#include "server/support/PollUntil.h"
#include "server/support/Table.h"
#include "support/ActionWords.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using net::EventType;
using net::Object;

// A TLS connection that sends what it is told to and never reads.
class DeafPeer {
public:
    explicit DeafPeer(int port) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int smallBuffer = 1;
        // Set before connecting, so that it already limits the window offered to the server; the
        // kernel raises 1 to its own minimum. With so little room, what the server writes backs up
        // soon.
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        SSL_set_fd(ssl_.get(), socket_);
        // OpenSSL clients do not verify the certificate unless told to, so the server's self-made
        // one is accepted here.
        EXPECT_EQ(SSL_connect(ssl_.get()), 1);
    }
    // SSL_set_fd leaves the socket with its owner, so freeing ssl_ does not close it.
    ~DeafPeer() { close(socket_); }

    void Send(net::MessageType type, const Object& body) {
        std::string frame;
        net::AppendFrame(net::EncodeMessage(type, body), frame);
        // The result is ignored, because a test goes on sending when the server may already have
        // dropped the connection.
        SSL_write(ssl_.get(), frame.data(), static_cast<int>(frame.size()));
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_client_method()),
                                                               SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl_{SSL_new(context_.get()), SSL_free};
};

// Shakes hands over memory buffers of its own, so that it chooses what leaves in which packet.
class PacketPeer {
public:
    explicit PacketPeer(int port) {
        // If the server never answers, a receive fails after a minute and the test does not hang.
        const timeval patience{.tv_sec = 60, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // OpenSSL reads from the first buffer, writes to the second and owns both. Bytes reach the
        // socket only through SendPacket and come from it only through Receive.
        SSL_set_bio(ssl_.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_connect_state(ssl_.get());
    }
    ~PacketPeer() { close(socket_); }

    // Stops before sending the end of the handshake.
    bool ShakeHandsUpToTheEnd() {
        // In TLS 1.3 the client is done once it has taken in the server's part, with its own last
        // message just written to the buffer. The loop ends there without sending, so that message
        // waits for the next SendPacket.
        while (SSL_do_handshake(ssl_.get()) != 1) {
            SendPacket();
            if (!Receive()) return false;
        }
        return true;
    }

    void Add(net::MessageType type, const Object& body) {
        std::string frame;
        net::AppendFrame(net::EncodeMessage(type, body), frame);
        SSL_write(ssl_.get(), frame.data(), static_cast<int>(frame.size()));
    }

    // All that is waiting, in one packet.
    void SendPacket() {
        std::string packet(BIO_ctrl_pending(SSL_get_wbio(ssl_.get())), '\0');
        BIO_read(SSL_get_wbio(ssl_.get()), packet.data(), static_cast<int>(packet.size()));
        EXPECT_EQ(send(socket_, packet.data(), packet.size(), 0), static_cast<ssize_t>(packet.size()));
    }

    // The next message that is not a heartbeat.
    std::optional<net::Message> Next() {
        // Looks from the inside out: frames already decoded, then plaintext that OpenSSL can still
        // give, and only then the socket. One receive can bring several frames or a part of one,
        // so going to the socket first could wait while a message is already here. The result is
        // empty once the server hangs up or the minute is over.
        while (true) {
            while (const auto payload = decoder_.Next()) {
                if (!payload->empty()) return net::DecodeMessage(*payload);
            }
            std::array<char, 4096> bytes;
            const int size = SSL_read(ssl_.get(), bytes.data(), bytes.size());
            if (size > 0) {
                decoder_.Feed({bytes.data(), static_cast<std::size_t>(size)});
            } else if (!Receive()) {
                return std::nullopt;
            }
        }
    }

private:
    bool Receive() {
        std::array<char, 4096> bytes;
        const ssize_t size = recv(socket_, bytes.data(), bytes.size(), 0);
        if (size <= 0) return false;
        BIO_write(SSL_get_rbio(ssl_.get()), bytes.data(), static_cast<int>(size));
        return true;
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_client_method()),
                                                               SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl_{SSL_new(context_.get()), SSL_free};
    net::FrameDecoder decoder_{net::kMaxReplySize};
};

Object Login(int installation) {
    return Object()
        .PutString(net::keys::kZone, "Ludo")
        .PutString(net::keys::kToken, Table::Token(installation))
        .PutObject(net::keys::kParams, Object().PutString(ServerKeys::kPassword, "blankcred0"));
}

// The server on a real port and a thread of its own.
class HostTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which Port() then reports, so runs side by side do
    // not collide.
    static ServerSettings Settings() {
        ServerSettings settings;
        // Scripts play far faster than people.
        settings.network = {.port = 0, .messagesPerSecond = 1'000'000};
        return settings;
    }

    ~HostTest() override {
        // Clients go first, while the network and the server they use still exist. Stop has to
        // come before join, which waits for Run to return, and a thread destroyed without being
        // joined would end the process.
        players.clear();
        host.Stop();
        thread.join();
    }

    void WaitUntil(const std::function<bool()>& isDone) {
        // The second function is what moves the clients: without it no reply would get as far as
        // Take.
        PollUntil(isDone, [this] {
            for (ScriptedPlayer& player : players) player.client->ProcessEvents();
        });
    }

    template <class What>
    auto Await(ScriptedPlayer& player, What what) {
        // What Take returns depends on whether an event type or a command is asked for, so the
        // type is read off the call.
        decltype(player.Take(what)) taken;
        WaitUntil([&] { return (taken = player.Take(what)).has_value(); });
        return *taken;
    }

    ScriptedPlayer& AddPlayer() {
        // The token's number is the count before this player is added, so the first gets 0, the
        // second 1, and no two share an installation.
        ScriptedPlayer& player =
            players.emplace_back(network, Table::Token(static_cast<int>(players.size())));
        player.Connect("guest", host.Port());
        Await(player, EventType::Login);
        return player;
    }

    void StartMatch(int count, const std::string& group) {
        // Players enter one at a time, each in the room before the next logs in. That makes a
        // player's index their seat as well, which PlayToTheEnd and the checks on accounts rely
        // on.
        for (int i = 0; i < count; ++i) {
            ScriptedPlayer& player = AddPlayer();
            if (i == 0) player.CreateRoom("room", group, count);
            if (i > 0) player.client->QuickJoinGame(group, "");
            Await(player, EventType::RoomJoin);
            player.Send(InitCommand(ServerConstants::INIT_ME));
        }
        // The creator asks for the start only once the game is set up, and every player then has
        // to hear the start before answering it.
        Await(players[0], ServerConstants::INIT_GAME);
        players[0].Send(InitCommand(ServerConstants::START_GAME));
        for (ScriptedPlayer& player : players) {
            Await(player, ServerConstants::START_GAME);
            player.Send(InitCommand(ServerConstants::CAN_START_GAME));
        }
    }

    // Returns the action that ended the match.
    std::string PlayToTheEnd() {
        Random dice(3);
        while (!players[0].hasEnded) {
            // Noted before the turn. If it is 7, the wait below lasts until every client has an
            // action above 7, so turnSeat is up to date when the next player is chosen and no turn
            // is played twice.
            const int done = players[0].actionId;
            players[players[0].turnSeat].PlayTurn(dice.Between(1, rules::kDieFaces));
            WaitUntil([&] {
                return std::all_of(players.begin(), players.end(),
                                   [&](auto& each) { return each.actionId > done; });
            });
        }
        return players[0].TakeActions().back();
    }

    // Runs a server of a test's own on a thread of its own, until the end of the scope, when the players
    // leave and the server stops.
    class Serving {
    public:
        Serving(Host& host, std::deque<ScriptedPlayer>& players)
            : host_(host), players_(players), thread_([&host] { host.Run(); }) {}
        // Keeps the order of the fixture's destructor. A Serving has to be declared after its
        // Host, so that the thread has ended before the Host goes.
        ~Serving() {
            players_.clear();
            host_.Stop();
            thread_.join();
        }

    private:
        Host& host_;
        std::deque<ScriptedPlayer>& players_;
        std::thread thread_;
    };

    const ServerSettings settings = Settings();
    const Certificate certificate = Certificate::Make();
    SystemClock clock;
    Random random;
    Accounts accounts{Accounts::kInMemory, settings, clock, random};
    // Takes its port while it is being built, so Port() can be asked before the thread gets going.
    Host host{settings, certificate.certificatePem, certificate.privateKeyPem, accounts, clock, random};
    // Starts running at once, so it has to come after everything the server uses.
    std::thread thread{[this] { host.Run(); }};
    net::TlsNetwork network{certificate.certificatePem};
    // A deque, because tests keep references to players while more are added, and emplace_back
    // leaves those valid.
    std::deque<ScriptedPlayer> players;
};

TEST_F(HostTest, TwoPlayersPlayAWholeMatchForCoins) {
    StartMatch(2, Table::kGroup);

    const int winner = rules::EndActionString::ParseRelay(PlayToTheEnd()).value().winner;

    EXPECT_TRUE(players[1].board->HasFinished(winner));
    // Both began with 5000: the loser paid 100 and the winner received nine tenths of it.
    EXPECT_EQ(accounts.Find(players[winner].id)->coins, 5090);
    EXPECT_EQ(accounts.Find(players[1 - winner].id)->coins, 4900);
}

TEST_F(HostTest, FourPlayersPlayUntilTheFirstFinishes) {
    StartMatch(4, "FD");

    const auto end = rules::EndActionString::ParseRelay(PlayToTheEnd()).value();

    EXPECT_EQ(end.reason, rules::EndReason::Normal);
    for (int seat = 0; seat < 4; ++seat) {
        // Who wins is left open. The end message, the last player's board and the account's record
        // have to agree for every seat.
        const bool hasWon = players[3].board->HasFinished(seat);
        EXPECT_EQ(end.states.at(seat).state, hasWon ? E_PlayerState::Won : E_PlayerState::Losed);
        EXPECT_EQ(accounts.Find(players[seat].id)->record.wins, hasWon ? 1 : 0);
    }
}

TEST_F(HostTest, AClientTrustsNoOtherCertificateThanItsOwn) {
    // The first comes from the same call as the server's certificate but is another one, and that
    // has to be enough for a refusal.
    for (const std::string& trusted : {Certificate::Make().certificatePem, std::string()}) {
        net::TlsNetwork wary(trusted);
        ScriptedPlayer& player = players.emplace_back(wary, Table::Token(0));

        player.Connect("guest", host.Port());

        EXPECT_FALSE(Await(player, EventType::Connection).success);
    }
}

TEST_F(HostTest, WhatIsSentJustBeforeADisconnectStillArrives) {
    StartMatch(2, Table::kGroup);
    Await(players[0], ServerConstants::CAN_START_GAME);

    players[0].Report(GameCommand(ServerConstants::RESIGN), Resignation(0, 1));
    // No events are processed between the report and this call, so the client has to get the
    // report out before it closes.
    players[0].client->Disconnect();

    EXPECT_EQ(Await(players[1], ServerConstants::RESIGN).GetString(ServerKeys::kActionString),
              Resignation(0, 1));
}

TEST_F(HostTest, APeerThatStopsReadingIsDroppedAndHoldsNobodyUp) {
    ScriptedPlayer& talker = AddPlayer();
    const auto userCount = [&] {
        talker.client->SendExtensionRequest(ServerConstants::GET_USER_COUNT);
        return Await(talker, ServerConstants::GET_USER_COUNT).GetInt(ServerKeys::kPlayerCount);
    };
    DeafPeer deaf(host.Port());
    deaf.Send(net::MessageType::Login, Login(9));
    // A second user means that the deaf peer's login went through, which the peer itself never
    // reads.
    WaitUntil([&] { return userCount() == 2; });
    // Private messages pass only between players who share a room.
    deaf.Send(net::MessageType::CreateRoom,
              net::ToObject(net::RoomSettings{.name = "deaf", .groupId = "FD", .maxUsers = 2}));
    talker.client->JoinRoom("deaf", "");
    Await(talker, EventType::RoomJoin);

    // Writing to a connection that the server has closed raises SIGPIPE, which would otherwise end
    // the whole test program.
    std::signal(SIGPIPE, SIG_IGN);
    WaitUntil([&] {
        // It goes on talking, so it is not dropped for silence.
        deaf.Send(net::MessageType::Extension,
                  Object().PutString(net::keys::kCommand, ServerConstants::GET_USER_COUNT));
        for (int i = 0; i < 20; ++i) {
            // Each pass adds 80,000 characters to what is on its way to the deaf peer. Adding 1 to
            // the id relies on ids being given out in order: the deaf peer logged in right after
            // the talker.
            talker.client->SendPrivateMessage(std::string(4000, 'x'), talker.client->MySelf()->id + 1, {});
        }
        // Getting any count at all shows that the server still answers the talker while the other
        // peer's messages pile up.
        return userCount() == 1;
    });
}

// The handshake runs on a thread of its own, and the connection moves to the game with what came after it.
TEST_F(HostTest, AFrameThatCameWithTheEndOfTheHandshakeIsRead) {
    PacketPeer peer(host.Port());
    ASSERT_TRUE(peer.ShakeHandsUpToTheEnd());

    // Joins the last handshake message in the buffer, so that both leave in one packet. The server
    // may then take the login off the socket together with the handshake, and no later bytes come
    // to announce it.
    peer.Add(net::MessageType::Login, Login(1));
    peer.SendPacket();

    const std::optional<net::Message> reply = peer.Next();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->type, net::MessageType::Login);
}

TEST_F(HostTest, AConnectionThatNeverShakesHandsOrIsRefusedDuringItsHandshakeGivesItsPlaceBack) {
    ServerSettings strict = settings;
    strict.network.port = 0;
    strict.network.maxUnauthenticated = 1;
    Host guarded(strict, certificate.certificatePem, certificate.privateKeyPem, accounts, clock, random);
    const Serving serving(guarded, players);
    const auto connect = [&](int installation) -> ScriptedPlayer& {
        ScriptedPlayer& player = players.emplace_back(network, Table::Token(installation));
        player.Connect("guest", guarded.Port());
        return player;
    };

    // Takes the only place for connections that have not logged in and sends nothing, so the next
    // client is refused.
    auto silent = std::make_unique<PacketPeer>(guarded.Port());
    EXPECT_FALSE(Await(connect(1), EventType::Connection).success);
    silent.reset();
    // Its place comes back once the server has heard that it hung up.
    WaitUntil([&] { return Await(connect(2), EventType::Connection).success; });
    // The last player added is the one whose connection ended the wait.
    EXPECT_TRUE(Await(players.back(), EventType::Login).user.name.size() > 0);
}

// A plain TCP connection that sends what it is told to, and waits a few seconds at most for the server.
class RawPeer {
public:
    explicit RawPeer(int port) {
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawPeer() { close(socket_); }

    void Send(std::string_view bytes) {
        EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), 0), bytes.size());
    }
    // Whether the server has neither sent anything nor hung up yet.
    bool IsOpen() {
        // With a timeout of 0 this only looks. A hang-up makes the socket readable too, so a
        // result of 0 rules out both data and an end.
        pollfd wait{.fd = socket_, .events = POLLIN};
        return poll(&wait, 1, 0) == 0;
    }
    // Whether the server hangs up within the patience, after whatever it sends first.
    bool IsHungUp() {
        std::array<char, 4096> bytes;
        ssize_t size = 0;
        while ((size = recv(socket_, bytes.data(), bytes.size(), 0)) > 0) {
        }
        // Zero is the hang-up; after five seconds with nothing to read, recv gives -1 and the
        // answer is no.
        return size == 0;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

// The login timeout is far away, so only the handshake's deadline or its failure gives a place back.
TEST_F(HostTest, AConnectionHasSecondsForItsHandshakeAndOneThatFailsItLeavesAtOnce) {
    ServerSettings strict = settings;
    strict.network.maxUnauthenticated = 2;
    strict.network.handshakeTimeout = 2 * kSecond;
    strict.login.timeout = 10 * kMinute;
    // Each try below uses a new token and so asks for a new account; a high limit leaves room for
    // the repeated tries.
    strict.login.newAccountsAtOnce = 100;
    Host guarded(strict, certificate.certificatePem, certificate.privateKeyPem, accounts, clock, random);
    const Serving serving(guarded, players);
    const auto logsIn = [&] {
        ScriptedPlayer& player =
            players.emplace_back(network, Table::Token(static_cast<int>(players.size())));
        player.Connect("guest", guarded.Port());
        // Empty until the outcome is known. A connection that succeeds settles nothing yet, as the
        // login can still fail or the connection be lost.
        std::optional<bool> isIn;
        WaitUntil([&] {
            if (player.Take(EventType::Login)) {
                isIn = true;
            } else if (const auto connection = player.Take(EventType::Connection)) {
                if (!connection->success) isIn = false;
            } else if (player.Take(EventType::LoginError) || player.Take(EventType::ConnectionLost)) {
                isIn = false;
            }
            return isIn.has_value();
        });
        return *isIn;
    };
    // Once the server has heard that the peer is gone.
    const auto comesIn = [&] { WaitUntil(logsIn); };

    // The garbler came after the silent peer, so its own deadline is later: its place comes back before the
    // silent one's deadline only if its failure gives it back.
    RawPeer silent(guarded.Port());
    RawPeer garbler(guarded.Port());
    garbler.Send("GET / HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(garbler.IsHungUp());
    comesIn();
    EXPECT_TRUE(silent.IsOpen());

    // Another that stays silent takes the last place, until a deadline gives one back.
    RawPeer later(guarded.Port());
    // The silent peer and the later one hold both places; players who have logged in no longer
    // count.
    EXPECT_FALSE(logsIn());
    // The five seconds that a peer waits outlast the two-second deadline.
    EXPECT_TRUE(silent.IsHungUp());
    comesIn();
}

TEST_F(HostTest, APortInUseIsOneClearLine) {
    ServerSettings second = settings;
    second.network.port = host.Port();

    // The matcher needs something to call, so the constructor is wrapped in a lambda; it throws
    // because the fixture's own host holds the port.
    EXPECT_THAT(
        [&] { Host(second, certificate.certificatePem, certificate.privateKeyPem, accounts, clock, random); },
        ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("already in use")));
}

}  // namespace
}  // namespace hangars::server
