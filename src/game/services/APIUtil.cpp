/*
 * Asks the info server about the newest version and a piece of news, then offers the update and
 * shows the news if it is due. CheckUpdate waits for the reply and copies the news into members,
 * which NeedDisplayNews and SeenToday then read, so they must be set first. Items seen are kept in
 * the preferences, each as an id, an underscore and a date. News that comes due away from the main
 * menu is marked as pending.
 */
#include "game/services/APIUtil.h"

#include "engine/Engine.h"
#include "engine/Service.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/screens/Notice.h"
#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "platform/web/Json.h"
#include "platform/web/Url.h"

namespace hangars {
namespace {

constexpr int kStartsBeforeNews = 2;  // A new player is left in peace.
constexpr double kDaysUntilForgotten = 30;
// Every item seen is kept in the profile, so neither an id nor the list may grow without end.
constexpr std::size_t kLongestNewsId = 64;
// 64 characters for the id and 11 for the separator and date make 75.
constexpr std::size_t kLongestSeenEntry = kLongestNewsId + std::string_view("_MM/dd/yyyy").size();
constexpr std::size_t kMostItemsKept = 50;

platform::WebRequest RequestInfo() {
    GameUtil& gameUtil = GameUtil::GetInstance();
    std::string country = gameUtil.GetCountryCode();
    if (country.empty() || country == "TX") country = "HK";
    const std::string query =
        platform::EncodeFields({{"p", "A"}, {"l", gameUtil.GetCurrentLanguageCode()}, {"c", country}});
    return platform::Platform::Get().Send({.url = APIUtil::InfoServerUrl() + "get_info.php?" + query});
}

// "vgu" is the newest version, and "vfu" the oldest that may still be played.
void OfferUpdate(const platform::Json& info) {
    // With version 12 installed, a "vgu" of 12 offers nothing. A "vgu" of 14 with a "vfu" of 12
    // can be declined, and a "vfu" of 13 makes the update compulsory.
    if (info["vgu"].Int() <= MyCommon::CurrentVersionCode) return;
    const bool isCompulsory = info["vfu"].Int() > MyCommon::CurrentVersionCode;

    Notice offer{.title = "new_version_found_title", .message = "new_version_found", .buttons = {"yes"}};
    if (!isCompulsory) offer.buttons.emplace_back("no");
    // Captured by value, because the box may be answered after this function and the parsed reply
    // are gone.
    offer.onFirst = [url = info["url"].Text(), isCompulsory] {
        platform::Platform& platform = platform::Platform::Get();
        if (url.empty()) {
            platform.OpenUrl(platform.settings.links.storePage);
        } else {
            platform.OpenOutsideUrl(url);
        }
        if (isCompulsory) Engine::Current().Quit();
    };
    ShowNativeMessage(offer, /*cancellable=*/false);
}

}  // namespace

// Takes the request by value, so that it lives as long as the routine. One that is already done
// costs no frame.
Routine UntilDone(platform::WebRequest request) {
    while (!request.IsDone()) co_await NextFrame();
}

APIUtil& APIUtil::GetInstance() { return Service<APIUtil>(); }

std::string APIUtil::APIServerUrl() { return platform::Platform::Get().settings.ServerUrl() + "pelmora/"; }

std::string APIUtil::InfoServerUrl() { return platform::Platform::Get().settings.InfoUrl() + "varnholt/"; }

std::string APIUtil::GetStringValueFromDictionary(const std::map<std::string, std::string>& dictionary,
                                                  const std::string& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? "" : found->second;
}

Routine APIUtil::CheckUpdate() {
    const platform::WebRequest request = RequestInfo();
    co_await UntilDone(request);
    // A failed request or an unreadable reply leaves the news from the last check as it was.
    if (request.Reply().Failed()) co_return;
    const std::optional<platform::Json> info = platform::Json::Parse(request.Reply().body);
    if (!info) co_return;

    newsId = (*info)["nid"].Text();
    if (newsId.size() > kLongestNewsId) newsId.clear();  // No news, then.
    newsInterval = (*info)["nin"].Int();
    newsTitle = (*info)["nti"].Text();
    newsContent = (*info)["nco"].Text();

    OfferUpdate(*info);
    if (NeedDisplayNews()) ShowNewsDialog();
}

// Decides and records in one go, so asking again changes the answer. An id that is not in the list
// is due and gets added. A known one is due again once newsInterval days have passed: with an
// interval of 3, not after 2.5 days but after 3, and its date is then set to today.
bool APIUtil::NeedDisplayNews() {
    if (PrefsUtil::GetInt(PrefsUtil::StartedTimes, 0) < kStartsBeforeNews || !HasNews()) return false;

    auto viewed = PrefsUtil::GetStringList(PrefsUtil::NewsViewed).value_or(std::vector<std::string>());
    // What an earlier version kept of an over-long id is forgotten.
    std::erase_if(viewed, [](const std::string& entry) { return entry.size() > kLongestSeenEntry; });
    // Stays at the end when there is nothing to forget. The list must not grow or shrink before
    // the erase below, or this iterator would no longer be valid.
    auto stale = viewed.end();  // Each check forgets at most one other item.
    bool wasSeen = false;
    bool isDueAgain = false;
    for (auto entry = viewed.begin(); entry != viewed.end() && !isDueAgain; ++entry) {
        // Splitting at the last one turns "a_b_MM/dd/yyyy" into the id "a_b" and the date.
        const std::size_t separator = entry->rfind('_');  // The id may hold one too.
        if (separator == std::string::npos) continue;
        // An unreadable date counts as the earliest time: the current item then comes due again,
        // and another one may be forgotten.
        const WallTime seenOn = ParseDate(entry->substr(separator + 1)).value_or(kEarliestTime);
        const double days = (LocalNow() - seenOn) / kSecondsPerDay;

        if (entry->substr(0, separator) == newsId) {
            wasSeen = true;
            isDueAgain = days >= newsInterval;
            if (isDueAgain) *entry = SeenToday();
        } else if (days > kDaysUntilForgotten) {
            stale = entry;
        }
    }
    if (stale != viewed.end()) viewed.erase(stale);

    if (!wasSeen) {
        AddNewsToSave(std::move(viewed));
        return true;
    }
    // Saved even when nothing is due, so that the entries dropped above stay forgotten. On the
    // other path AddNewsToSave does the saving.
    PrefsUtil::SaveStringList(PrefsUtil::NewsViewed, std::move(viewed));
    return isDueAgain;
}

void APIUtil::AddNewsToSave(std::vector<std::string> newsViewed) const {
    newsViewed.push_back(SeenToday());
    if (newsViewed.size() > kMostItemsKept) {
        // With 51 entries the first one goes and the last 50 stay, today's among them.
        newsViewed.erase(newsViewed.begin(), newsViewed.end() - kMostItemsKept);  // The oldest first.
    }
    PrefsUtil::SaveStringList(PrefsUtil::NewsViewed, std::move(newsViewed));
}

// NeedDisplayNews takes this format apart again, so the two have to change together.
std::string APIUtil::SeenToday() const { return newsId + "_" + FormatDate(LocalNow()); }

bool APIUtil::HasNews() const { return !newsId.empty() && !newsTitle.empty() && !newsContent.empty(); }

void APIUtil::ShowNewsDialog() {
    const GameUtil& gameUtil = GameUtil::GetInstance();
    GUIMainMenu* menu =
        gameUtil.CurrentPageType() == GamePage::MainMenu ? gameUtil.GetGUIMainMenu() : nullptr;
    // The item is already stored as seen by now, so this flag is what remembers that it has yet to
    // be shown.
    hasPendingNews = menu == nullptr;
    if (menu) menu->ShowNews();
}

}  // namespace hangars
