/*
 * Plays two simulated players through login, room and match, over and over, driven by the hall's
 * event loop. Messages reach OnMessage and OnResponse, which send the next request. Within a
 * match, Act sends one report, its relays to both seats lead through OnResponse to ActLater, and
 * the timer brings back Act. HaveBothHeard joins the two players' events at each step, so its
 * calls have to come in pairs. On the bare relay, the match starts as soon as both are connected.
 */
#include "Table.h"

#include <map>

#include <fmt/core.h>

#include "net/TlsConnection.h"
#include "rules/ActionStrings.h"
#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"

namespace hangars::bench {
namespace {

using net::MessageType;
using rules::ServerConstants;
namespace keys = net::keys;

// A load is over long before a match would be, so each action has this chance in one of being a resignation.
// That makes matches end, and be settled, as often as they do on a server that has been full for hours.
constexpr unsigned kActionsPerMatch = 250;
constexpr const char* kRoomPassword = "bench";

std::string Init(const char* code) { return std::string(ServerConstants::ACT_INIT) + code; }

// Each table's rooms have names of their own, even where a table that sat down under the same number before
// has left a room that the server has not yet closed.
int tablesSeated = 0;

// By token: a table that sits down again under the same number logs in again as the accounts it has, as
// people do, rather than making new ones.
std::map<std::string, std::string>& AccountIds() {
    static std::map<std::string, std::string> ids;
    return ids;
}
std::string Game(const char* code) { return std::string(ServerConstants::ACT_GAME) + code; }

}  // namespace

// One seat's connection, which passes its opening and its messages on to the table. A payload that
// does not decode is dropped.
class Table::Player final : public net::TlsConnection {
public:
    explicit Player(Table& table)
        : TlsConnection(Socket(table.hall_.io), table.hall_.tls, net::kMaxReplySize), table_(table) {}

    // Connecting before it returns keeps the order by which the bare relay pairs its connections.
    void Connect(int port) {
        socket_.connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        Handshake();
    }

    void Send(MessageType type, const net::Object& body) {
        TlsConnection::Send(net::EncodeMessage(type, body));
    }

private:
    void OnOpened() override { table_.OnConnected(); }
    void OnFailed(std::string reason) override { throw std::runtime_error("a player was lost: " + reason); }

    void OnFrame(std::string_view payload) override {
        if (const auto message = net::DecodeMessage(payload)) table_.OnMessage(*this, *message);
    }

    Table& table_;
};

Table::Table(Hall& hall, int number)
    : hall_(hall), number_(number), seating_(tablesSeated++), timer_(hall.io) {
    for (auto& player : players_) {
        player = std::make_shared<Player>(*this);
        player->Connect(hall.port);
    }
}

Table::~Table() = default;

// Returns the old flag and stores its opposite: the first call gives false, the second true, and
// the third begins a new pair. It counts calls and not callers, so a step must call it once for
// each player.
bool Table::HaveBothHeard() { return std::exchange(hasOneHeard_, !hasOneHeard_); }

void Table::OnConnected() {
    if (!HaveBothHeard()) return;
    if (hall_.isBareRelay) return StartMatch();
    for (const auto& player : players_) {
        const std::string token = Token(*player);
        const auto known = AccountIds().find(token);
        player->Send(
            MessageType::Login,
            net::Object()
                .PutString(keys::kName, known == AccountIds().end() ? rules::kGuestName : known->second)
                .PutString(keys::kZone, rules::kZoneName)
                .PutString(keys::kToken, token)
                .PutObject(keys::kParams, net::Object().PutString("pw", server::LoginSettings().sentinel)));
    }
}

void Table::OnMessage(Player& player, const net::Message& message) {
    const bool isHost = &player == players_[0].get();
    switch (message.type) {
        case MessageType::Login:
            AccountIds()[Token(player)] = message.body.GetObject(keys::kUser).GetString(keys::kName);
            if (HaveBothHeard()) CreateRoom();
            break;
        case MessageType::JoinRoom:
            roomId_ = message.body.GetInt(keys::kId);
            // The lower "ft" gets seat 0.
            Request(player, Init(ServerConstants::INIT_ME), net::Object().PutInt("ft", isHost ? 0 : 1));
            // Only the host's entry goes on to bring in the other player, who cannot ask to join
            // before roomId_ is known.
            if (!isHost) break;
            players_[1]->Send(
                MessageType::JoinRoom,
                net::Object().PutInt(keys::kId, roomId_).PutString(keys::kPassword, kRoomPassword));
            break;
        case MessageType::Extension:
            OnResponse(player, message.body.GetString(keys::kCommand));
            break;
        case MessageType::LoginError:
        case MessageType::CreateRoomError:
        case MessageType::JoinRoomError:
            throw std::runtime_error("a player was refused: " + message.body.GetString(keys::kText));
        default:
            break;
    }
}

void Table::OnResponse(Player& player, const std::string& code) {
    // The bare relay returns reports unread, so there a resignation counts as an action too. From
    // the server, only rolls and moves do, and a resignation leads to a new room instead.
    if (hall_.isBareRelay || code == ServerConstants::ROLLED || code == ServerConstants::PLANE_SELECTED) {
        if (!HaveBothHeard()) return;
        // Act restarted this watch just before sending, and only the second arrival gets here, so
        // the time is that of the slower seat.
        hall_.relayMilliseconds.Add(sinceReport_.Milliseconds());
        ++actionsPlayed_;
        ActLater();
    } else if (code == ServerConstants::INIT_GAME) {
        // The host alone asks for the start, once both have heard INIT_GAME. Each player then
        // answers START_GAME for itself, and play begins when both have heard CAN_START_GAME.
        if (HaveBothHeard()) Request(*players_[0], Init(ServerConstants::START_GAME));
    } else if (code == ServerConstants::START_GAME) {
        Request(player, Init(ServerConstants::CAN_START_GAME));
    } else if (code == ServerConstants::CAN_START_GAME) {
        if (HaveBothHeard()) StartMatch();
    } else if (code == ServerConstants::RESIGN) {
        if (!HaveBothHeard()) return;
        ++hall_.matchesSettled;
        CreateRoom();
    } else if (code == ServerConstants::HELP_TO_PLAY || code == ServerConstants::PLAYER_LEFT_BEFORE_START) {
        throw std::runtime_error("a match has stalled");
    }
}

std::string Table::Token(const Player& player) const {
    // Number 7 gives 31 zeros, a 7, and "-true" for seat 0 or "-false" for seat 1, since fmt
    // writes a bool as a word. AccountIds finds accounts by this text, so changing its form
    // changes who logs in.
    return fmt::format("{:032}-{}", number_, &player == players_[0].get());
}

void Table::CreateRoom() {
    // StartMatch raises matchesStarted_, so a table seated as 3 opens room "3-0" and, after its
    // first match, "3-1".
    players_[0]->Send(
        MessageType::CreateRoom,
        net::ToObject(net::RoomSettings{.name = fmt::format("{}-{}", seating_, matchesStarted_),
                                        .password = kRoomPassword,
                                        .groupId = server::DefaultRoomGroups().front().serverName}));
}

void Table::Request(Player& player, const std::string& command, net::Object params) const {
    player.Send(MessageType::Extension, net::Object()
                                            .PutString(keys::kCommand, command)
                                            .PutInt(keys::kRoom, roomId_)
                                            .PutObject(keys::kParams, std::move(params)));
}

void Table::StartMatch() {
    // A table counts as started once, at its first match, however many follow.
    if (matchesStarted_++ == 0) ++hall_.tablesStarted;
    match_ = {};
    ActLater();
}

void Table::ActLater() {
    // With a pace of 100 ms the wait is between 50 and 150 ms. The mean stays at the pace, while
    // the tables drift apart instead of acting in step.
    const double share = std::uniform_real_distribution(0.5, 1.5)(hall_.random);
    timer_.expires_after(std::chrono::duration_cast<std::chrono::microseconds>(hall_.pace * share));
    timer_.async_wait([this](const asio::error_code& error) {
        // Destroying the table cancels the wait, and the handler then gets an error. It must not
        // use `this` in that case.
        if (!error) Act();
    });
}

void Table::Act() {
    // Copied before anything is played: Roll and Move run as arguments of `report` and may already
    // have handed match_.seat to the other player, but the report must go out from the one who
    // acted.
    const int seat = match_.seat;
    const auto report = [&](const char* code, const std::string& action) {
        sinceReport_ = {};
        // The number is raised after use, so the first report of a match carries "ai" -1 and the
        // next one 0.
        Request(*players_[seat], Game(code),
                net::Object().PutString("as", action).PutInt("ai", match_.actionId++));
    };
    if (match_.board.HasFinished(0) || match_.board.HasFinished(1) ||
        hall_.random() % kActionsPerMatch == 0) {
        report(ServerConstants::RESIGN, rules::ResignActionString{seat, 1 - seat}.ToReport());
        // The relay settles nothing and opens no new room, so the board is reset here, and the
        // echo of the resignation sets off the next action.
        if (hall_.isBareRelay) match_ = {};
    } else if (match_.rolled == 0) {
        report(ServerConstants::ROLLED, Roll());
    } else {
        report(ServerConstants::PLANE_SELECTED, Move());
    }
}

// Never a six, which spares the table the rules about them.
std::string Table::Roll() {
    const rules::RollActionString roll{
        .seat = match_.seat,
        .number = std::uniform_int_distribution(1, rules::kBonusNumber - 1)(hall_.random)};
    // Without a legal move the turn passes at once and `rolled` stays 0, so the next Act rolls for
    // the other seat.
    if (match_.board.CanMove(roll.seat, roll.number)) {
        match_.rolled = roll.number;
    } else {
        match_.seat = 1 - roll.seat;
    }
    return roll.ToReport();
}

std::string Table::Move() {
    // Taking the number sets `rolled` back to 0, which makes the next action a roll. The search
    // below has no bound of its own: it relies on Roll keeping a number only when CanMove accepted
    // it for this seat.
    rules::MoveActionString move{.seat = match_.seat, .number = std::exchange(match_.rolled, 0)};
    while (!match_.board.CanMove(move.seat, move.plane, move.number)) ++move.plane;
    match_.board.Move(move.seat, move.plane, move.number);
    match_.seat = 1 - move.seat;
    return move.ToReport();
}

}  // namespace hangars::bench
