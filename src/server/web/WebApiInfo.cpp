/*
 * Answers the requests that only look things up: news and versions, the privacy page, one player's
 * coin rank and the ranking lists. None of them calls MayActFor, so they serve anybody who asks.
 * The values come from the settings and from Accounts at the time of the request, and all but the
 * privacy page leave through Reply as JSON.
 */
#include <nlohmann/json.hpp>

#include "server/accounts/Accounts.h"
#include "server/config/ServerSettings.h"
#include "server/web/PrivacyPolicy.h"
#include "server/web/WebApi.h"

namespace hangars::server {
namespace {

using Json = nlohmann::json;

// Sent as the rank when CoinRank has none for the id.
constexpr int kNotRanked = -1;
// The game shows how many minutes lie between two updates. Rankings are live, and this is the least it can
// say.
constexpr const char* kRankingMinutes = "1";

// By default dump() throws on text that is not valid UTF-8, so one bad nickname would cost the
// whole list. The replace handler puts a replacement character there instead. The -1 keeps the
// JSON on one line.
WebResponse Reply(const Json& json) {
    return WebResponse::Json(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// An unknown language, or a Chinese text without a title, falls back to English. The result refers
// into `info`, so it lasts no longer than that.
const NewsText& NewsIn(std::string_view language, const InfoSettings& info) {
    if (language == "sc" && !info.simplifiedChinese.title.empty()) return info.simplifiedChinese;
    if (language == "tc" && !info.traditionalChinese.title.empty()) return info.traditionalChinese;
    return info.english;
}

// An unknown name gives no ranking, which GetRankList turns into a 400 instead of choosing a
// default.
std::optional<Ranking> RankingNamed(std::string_view type) {
    if (type == "co") return Ranking::Coins;
    if (type == "day") return Ranking::Today;
    if (type == "all") return Ranking::AllTime;
    return std::nullopt;
}

// Draws count as matches: 6 wins, 2 draws and 2 losses give 0.6. A player without matches gets 0,
// not a division by zero.
double WinRate(const Record& record) {
    const int matches = record.wins + record.draws + record.losses;
    return matches == 0 ? 0 : static_cast<double>(record.wins) / matches;
}

}  // namespace

WebResponse WebApi::GetInfo(const WebRequest& request) const {
    const InfoSettings& info = settings_.info;
    // Title and content come from the same NewsText, so the two never differ in language.
    const NewsText& news = NewsIn(request.Query("l"), info);
    return Reply({{"nid", info.newsId},
                  {"nin", info.newsIntervalDays},
                  {"nti", news.title},
                  {"nco", news.content},
                  {"vgu", info.latestVersion},
                  {"vfu", info.requiredVersion},
                  {"url", info.updateUrl}});
}

WebResponse WebApi::GetPrivacyPolicy(const WebRequest&) const {
    return {.contentType = "text/html; charset=utf-8", .body = kPrivacyPolicy};
}

// The rank comes from the balance on record, whatever the query's "c" claims.
WebResponse WebApi::GetCoinRank(const WebRequest& request) const {
    return Reply(
        {{"rank", accounts_.CoinRank(request.Query("i")).value_or(kNotRanked)}, {"freq", kRankingMinutes}});
}

WebResponse WebApi::GetRankList(const WebRequest& request) const {
    const auto ranking = RankingNamed(request.Query("t"));
    // A missing or empty "s" starts the list at 0, but "abc" or "-5" yields no number and is
    // refused below.
    const auto start = request.Query("s").empty() ? 0 : ParseCount(request.Query("s"));
    if (!ranking || !start) return WebResponse::Text("no such list", WebResponse::kBadRequest);

    // A default Json is null, so a list without entries would go out as "null" instead of "[]".
    Json list = Json::array();
    for (const RankingEntry& entry : accounts_.Rankings(*ranking, *start, settings_.web.rankingLength)) {
        list.push_back({{"id", entry.id},
                        {"nickname", entry.nickname},
                        {"win", entry.record.wins},
                        {"draw", entry.record.draws},
                        {"lose", entry.record.losses},
                        {"coin", entry.coins},
                        {"rate", WinRate(entry.record)}});
    }
    return Reply(list);
}

}  // namespace hangars::server
