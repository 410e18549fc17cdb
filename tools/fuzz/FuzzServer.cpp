/*
 * Plays the input as a script against a simulated server, with four clients on an in-memory link.
 * The first byte sets up a room; then each step takes its head byte and the values it needs from
 * the front of the input until nothing is left. All steps share one server, one room number and
 * the ids that the logins bring back. At the end the link is cut, and the run throws if a user or
 * a room remains or an account is below zero.
 */
#include <array>
#include <stdexcept>

#include "fuzz/Targets.h"
#include "server/Server.h"
#include "server/Simulation.h"
#include "server/match/Match.h"

namespace hangars::fuzz {
namespace {

using net::MessageType;
using net::Object;
namespace keys = net::keys;

constexpr int kPlayers = 4;
constexpr int kRoomId = server::Rooms::kWheelRoomId + 1;
constexpr std::array kCommands = {"in.im",  "in.sg",  "in.cs",  "in.pb",  "ga.ro", "ga.ps",
                                  "ga.ge",  "ga.rs",  "ga.dr",  "ga.dy",  "ga.se", "ga.sst",
                                  "ga.thi", "ga.bti", "ga.pgw", "ga.pgx", "ga.gr"};

// Random bytes would hardly ever get past the login, so most steps are well-formed, with only their values
// taken from the input. Each step begins with one byte: its kind times the number of players, plus the
// player.
enum class Step { RawMessage, Request, PlayOn, Wait, Cut, Return, Count };

class Script {
public:
    explicit Script(std::string_view input) : rest_(input) {}

    void Run() {
        SetScene(Byte());
        while (!rest_.empty()) {
            const int head = Byte();
            // Head byte 14 gives 14 / 4 = 3, a Wait, for player 14 % 4 = 2. From 24 on the kinds
            // wrap round to RawMessage.
            Perform(static_cast<Step>(head / kPlayers % static_cast<int>(Step::Count)), head % kPlayers);
            server_.Advance(0);
        }
        CheckAftermath();
    }

private:
    // Once the input has run out this gives 0, so a step cut short still finishes. The cast keeps
    // bytes above 127 positive.
    int Byte() {
        const std::string_view byte = Bytes(1);
        return byte.empty() ? 0 : static_cast<unsigned char>(byte[0]);
    }

    std::string_view Bytes(std::size_t count) {
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(bytes.size());
        return bytes;
    }

    // The bits of `scene` choose the kind of room and how far its start has come.
    void SetScene(int scene) {
        // Scene 5 has bits 1 and 4 set: four seats, and a start that stops once every player has
        // sent in.im.
        const int size = scene & 1 ? 4 : 2;
        const net::RoomSettings room{.name = "room", .groupId = scene & 1 ? "FD" : "G3", .maxUsers = size};
        // All four log in even when the room seats two, which leaves players 2 and 3 as outsiders
        // who can still send requests.
        for (int player = 0; player < kPlayers; ++player) LogIn(player);
        Send(0, MessageType::CreateRoom, net::ToObject(room));
        for (int player = 0; player < size; ++player) Join(player, "");
        if (scene & 2) return;
        for (const char* command : {"in.im", "in.sg", "in.cs"}) {
            for (int player = 0; player < size; ++player) Request(player, command, {});
            if (scene & 4) return;
        }
    }

    void Perform(Step step, int player) {
        switch (step) {
            case Step::RawMessage:
                return transports_[player]->Send(Bytes(Byte()));
            case Step::Request:
                return RequestFromInput(player);
            case Step::PlayOn:
                return PlayOn(player);
            case Step::Wait:
                return server_.clock.Advance(Byte() * server::kSecond);
            case Step::Cut:
                // LogIn replaces the transport, which destroys the old one, and comes back under
                // the id kept from before.
                return LogIn(player);
            default:
                Join(player, server_.settings.passwords.rejoin);
                return Request(player, "ga.gr", Object().PutInt("la", Byte() - 2));
        }
    }

    void RequestFromInput(int player) {
        const char* command = kCommands[Byte() % kCommands.size()];
        const int number = Byte();
        const std::string_view text = Bytes(Byte() % 8);
        Object params;
        for (const char* key : {"as", "em", "mg"}) params.PutString(key, text);
        // A number of 13 gives 13 % 8 - 2 = 3 here and, as its bit 8 is set, true for the flags
        // below.
        for (const char* key : {"it", "ti", "la", "ft"}) params.PutInt(key, number % 8 - 2);
        for (const char* key : {"rp", "ie", "isLB"}) params.PutBool(key, number & 8);
        Request(player, command, params);
    }

    // Up to sixteen legal turns, each reported by its own seat or by `player` as a helper.
    void PlayOn(int player) {
        const int choice = Byte();
        // Choice 35 means 1 + 35 / 16 = 3 turns; its bit 1 makes `player` the sender and its bit 2
        // sets ie. The match is looked up again for each turn, since the requests may have ended
        // it.
        for (int turns = 1 + choice / 16; turns > 0 && server_.FindMatch(kRoomId); --turns) {
            const rules::MatchBoard board = server_.FindMatch(kRoomId)->Board();
            const int seat = server_.FindMatch(kRoomId)->CurrentSeat();
            const int sender = choice & 1 ? player : seat;
            const int number = server_.random.Between(1, rules::kDieFaces);
            // The search stops at the first plane that can move. If none can, plane ends up as
            // kPlanesPerColour and is reported like that.
            int plane = 0;
            while (plane < rules::kPlanesPerColour && !board.CanMove(seat, plane, number)) ++plane;
            Request(sender, "ga.ro",
                    Object()
                        .PutString("as", rules::RollActionString{seat, number}.ToReport())
                        .PutBool("ie", choice & 2));
            Request(sender, "ga.ps",
                    Object().PutString("as", rules::MoveActionString{seat, number, plane}.ToReport()));
        }
    }

    void LogIn(int player) {
        transports_[player] = link_.Connect("", 0);
        server_.Advance(0);
        Send(player, MessageType::Login,
             Object()
                 .PutString(keys::kName, ids_[player])
                 .PutString(keys::kZone, "Ludo")
                 .PutString(keys::kToken, std::string(32, static_cast<char>('a' + player)))
                 .PutObject(keys::kParams, Object().PutString("pw", server_.settings.login.sentinel)));
        // The name the server answers with is kept, for this player's next login and for the
        // account check at the end.
        while (const std::optional<net::TransportEvent> event = transports_[player]->Poll()) {
            const std::optional<net::Message> message = net::DecodeMessage(event->data);
            if (message && message->type == MessageType::Login) {
                ids_[player] = net::ReadUser(message->body.GetObject(keys::kUser)).name;
            }
        }
    }

    void Join(int player, std::string_view password) {
        Send(player, MessageType::JoinRoom,
             Object().PutInt(keys::kId, kRoomId).PutString(keys::kPassword, password));
    }

    void Request(int player, std::string_view command, Object params) {
        // Names the latest action of the match, so a count of 5 gives 4. params is this method's
        // own copy, so the caller's object stays as it was.
        if (const server::Match* match = server_.FindMatch(kRoomId))
            params.PutInt("ai", match->ActionCount() - 1);
        Send(player, MessageType::Extension,
             Object()
                 .PutString(keys::kCommand, command)
                 .PutInt(keys::kRoom, kRoomId)
                 .PutObject(keys::kParams, params));
    }

    void Send(int player, MessageType type, const Object& body) {
        transports_[player]->Send(net::EncodeMessage(type, body));
        server_.Advance(20);
    }

    void CheckAftermath() {
        // The server runs once after the cut and once more after the hour, so that whatever it
        // holds until a time-out can go before the count.
        link_.Cut();
        server_.Advance(0);
        server_.clock.Advance(server::kHour);
        server_.Advance(0);
        if (server_.GetServer().UserCount() + server_.GetServer().RoomCount() != 0) {
            throw std::logic_error("a user or a room is left behind");
        }
        for (const std::string& id : ids_) {
            if (server_.accounts.Find(id).value().coins < 0) throw std::logic_error("a player is in debt");
        }
    }

    std::string_view rest_;
    server::Simulation server_;
    // Initialised from server_, so it must stay declared after it. transports_ comes later still
    // and is therefore destroyed before the server.
    net::MemoryLink& link_ = server_.AddLink();
    std::array<std::unique_ptr<net::Transport>, kPlayers> transports_;
    std::array<std::string, kPlayers> ids_;
};

}  // namespace

void FuzzServer(std::string_view input) { Script(input).Run(); }

}  // namespace hangars::fuzz
