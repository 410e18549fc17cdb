#pragma once

namespace hangars::rules {

// The command codes and shared keys of the protocol (docs/protocol.md). A request is a prefix and a code;
// its reply carries the bare code.
struct ServerConstants {
    static constexpr const char* ACT_INIT = "in.";
    static constexpr const char* ACT_GAME = "ga.";
    static constexpr const char* ACT_LUCKY_WHEEL = "alw.";
    static constexpr const char* ACT_TREASURE_BOX = "tb.";
    static constexpr const char* ACT_DAILYREWARD = "dr.";

    // To the zone, without a prefix.
    static constexpr const char* GET_MY_RECORD = "gm";
    static constexpr const char* GET_USER_COUNT = "gc";
    static constexpr const char* ADD_FREE_COINS = "af";

    // Before a match.
    static constexpr const char* INIT_ME = "im";
    static constexpr const char* INIT_GAME = "ig";
    static constexpr const char* START_GAME = "sg";
    static constexpr const char* CAN_START_GAME = "cs";
    static constexpr const char* PLAYER_LEFT_BEFORE_START = "pb";
    static constexpr const char* LOBBY_ROOM_UPDATE = "lru";

    // In a match.
    static constexpr const char* ALIVE = "al";
    static constexpr const char* ROLLED = "ro";
    static constexpr const char* PLANE_SELECTED = "ps";
    static constexpr const char* GAME_ENDED = "ge";
    static constexpr const char* DRAW_REQUEST = "dr";
    static constexpr const char* DRAW_REPLY = "dy";
    static constexpr const char* RESIGN = "rs";
    static constexpr const char* RESIGN4X = "rs4";
    static constexpr const char* HELP_TO_PLAY = "hp";
    static constexpr const char* STATE_CHANGE = "sc";
    static constexpr const char* GET_REJOIN_DATA = "gr";
    static constexpr const char* SEND_EMOTION = "se";
    static constexpr const char* SEND_DEFINDED_SENTENCE = "sds";
    static constexpr const char* SEND_SENTENCE = "sst";
    static constexpr const char* THROW_ITEM = "thi";
    static constexpr const char* BUY_THROW_ITEM = "bti";

    // After a match. PLAYAGAIN_ROOM is the text of a private message.
    static constexpr const char* PLAYAGAIN_WANT = "pgw";
    static constexpr const char* PLAYAGAIN_EXIT = "pgx";
    static constexpr const char* PLAYAGAIN_ROOM = "pgr";

    static constexpr const char* LW_GET_SETTINGS = "lgs";
    static constexpr const char* LW_SPIN = "lsp";
    static constexpr const char* TREASURE_BOX_TAKE = "tt";
    static constexpr const char* TREASURE_BOX_RESET = "tr";
    static constexpr const char* DAILYREWARD_NORMAL_CLAIM = "dnc";
    static constexpr const char* DAILYREWARD_DOUBLE_CLAIM = "ddc";

    // Keys.
    static constexpr const char* PLAYER_INDEX = "pi";
    static constexpr const char* SENDER_INDEX = "si";
    static constexpr const char* TIME_PASSED = "tp";
    static constexpr const char* MESSAGE_ID = "mi";
    static constexpr const char* PLAYERS_GAMESTATE = "pgs";

    static constexpr int QUICK_MODE_PlANE_WIN_COUNT = 1;
};

// What the game and the server must agree on besides the codes.
inline constexpr const char* kZoneName = "Ludo";
inline constexpr int kGamePort = 9933;
inline constexpr int kHttpPort = 8080;
inline constexpr const char* kGuestName = "guest";
inline constexpr const char* kFriendGroup = "FD";
inline constexpr const char* kLuckyWheelRoom = "Room_LuckyW_Mass";
inline constexpr const char* kRoomExtensionId = "LudoSFS";
inline constexpr const char* kRoomExtensionClass = "com.tarvelin.sfs.ludo.LudoRoomExtension";
inline constexpr const char* kRoomExtensionClass4X = "com.tarvelin.sfs.ludo.LudoRoomExtension4X";

// Why a login was refused. The numbers travel as the error code.
enum class LoginError { Refused = 3, Banned = 4, AlreadyLoggedIn = 6, ServerFull = 7, Maintenance = 8 };

}  // namespace hangars::rules
