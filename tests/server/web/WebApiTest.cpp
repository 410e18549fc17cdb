#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "server/web/WebFixture.h"

namespace hangars::server {
namespace {

using Json = nlohmann::json;
using Form = decltype(WebRequest::form);
using testing::ElementsAre;

class WebApiTest : public WebFixture {
protected:
    WebResponse Fetch(const std::string& target) { return api.Handle({.target = target}); }
    Json FetchJson(const std::string& target) { return Json::parse(Fetch(target).body); }

    WebResponse Post(const std::string& page, Form form, const std::string& token = kAnnsToken) {
        return api.Handle({"POST", "/pelmora/" + page + ".php", std::move(form), token, kAuthorization});
    }

    std::vector<std::string> Listed(const std::string& query) {
        std::vector<std::string> ids;
        for (const Json& row : FetchJson("/pelmora/get_rank_list.php?" + query)) ids.push_back(row["id"]);
        return ids;
    }

    // The form with which the buyer would verify a new purchase.
    static Form Buy(const WebApi& store, const std::string& product, const std::string& buyer) {
        const Json order =
            Json::parse(store.Handle({"POST", "/store/purchase", {{"product", product}}}).body);
        const Json receipt = Json::parse(order.at("receipt").get<std::string>());
        const Json payload = Json::parse(receipt.at("Payload").get<std::string>());
        return {{"pid", buyer}, {"pt", "c6"}, {"data", payload.at("json")}, {"sig", payload.at("signature")}};
    }

    std::string Verify(const Form& form, const std::string& token = kAnnsToken) {
        return Json::parse(Post("pcoins_android", form, token).body).at("status");
    }

    static Form With(Form form, const std::string& key, const std::string& value) {
        form[key] = value;
        return form;
    }
};

TEST_F(WebApiTest, TheNewsComeFromTheSettingsInThePlayersLanguageOrElseInEnglish) {
    settings.info = {
        27, 26, "https://example.org/", "7", 3, {"News", "A \"new\"\nboard"}, {"新闻", "新棋盘"}};
    EXPECT_EQ(FetchJson("/varnholt/get_info.php?p=A&l=sc&c=HK"),
              Json::parse(R"({"nid": "7", "nin": 3, "nti": "新闻", "nco": "新棋盘", "vgu": 27, "vfu": 26,
                              "url": "https://example.org/"})"));
    EXPECT_EQ(FetchJson("/varnholt/get_info.php?p=A&l=tc&c=HK")["nco"], "A \"new\"\nboard");
}

TEST_F(WebApiTest, RankingsFollowTheRealRecords) {
    const std::string idle = accounts.LogIn("guest", kAnnsToken).value().id;
    Beat(ann, bob, 10);
    Beat(ann, bob, 10);
    Beat(ann, bob, 10);
    clock.Advance(kDay);
    EXPECT_THAT(Listed("s=0&t=day"), testing::IsEmpty());
    Beat(bob, ann, 100);

    EXPECT_THAT(Listed("s=0&t=co"), ElementsAre(bob, idle, ann));
    EXPECT_THAT(Listed("s=2&t=co"), ElementsAre(ann));
    EXPECT_THAT(Listed("s=0&t=day"), ElementsAre(bob, ann));
    EXPECT_THAT(Listed("s=0&t=all"), ElementsAre(ann, bob));
    EXPECT_EQ(FetchJson("/pelmora/get_rank_list.php?s=0&t=all")[0], (Json{{"id", ann},
                                                                          {"nickname", Get(ann).nickname},
                                                                          {"win", 3},
                                                                          {"draw", 0},
                                                                          {"lose", 1},
                                                                          {"coin", 4930},
                                                                          {"rate", 0.75}}));
    EXPECT_EQ(FetchJson("/pelmora/get_rank_list.php?s=0&t=day")[0]["lose"], 0);
    EXPECT_EQ(FetchJson("/pelmora/get_my_rank_coin.php?i=" + ann + "&c=999999")["rank"], 3);
    EXPECT_EQ(FetchJson("/pelmora/get_my_rank_coin.php?i=nobody&c=1")["rank"], -1);
}

TEST_F(WebApiTest, TheDaysRankingCountsTheDaysWinsDrawsAndLossesApart) {
    const auto draw = [this] {
        accounts.Settle(random.Hex(16), {ann, bob}, [](const auto&) {
            return std::vector<SeatResult>{{Outcome::Draw, -10}, {Outcome::Draw, -10}};
        });
    };
    Beat(ann, bob, 10);
    draw();
    draw();
    for (int loss = 0; loss < 3; ++loss) Beat(bob, ann, 10);

    const auto record = [](const Json& row) {
        return std::vector<int>{row["win"], row["draw"], row["lose"]};
    };
    const Json rows = FetchJson("/pelmora/get_rank_list.php?s=0&t=day");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]["id"], bob);
    EXPECT_EQ(record(rows[0]), (std::vector{3, 2, 1}));
    EXPECT_EQ(record(rows[1]), (std::vector{1, 2, 3}));
}

TEST_F(WebApiTest, ANicknameMustBeWellFormedAndFree) {
    accounts.Rename(bob, "Bob");
    const std::pair<std::string, std::string> cases[] = {
        {"Ann Lee_2", "1"},
        {"Ann Lee_2", "1"},
        {"飛行員", "1"},
        {"fifteen letters", "1"},
        {"Guest2", "1"},
        {"Bob", "-1"},
        {"bOB", "-1"},
        {"", "0"},
        {"guest", "0"},
        {"GUEST", "0"},
        {"A\u2028B", "0"},
        {"\u3000\u3000", "0"},
        {"a\u0301\u0302\u0303\u0304", "0"},
        {" Ann", "0"},
        {"Ann ", "0"},
        {"A\nB", "0"},
        {"sixteen letters_", "0"},
        {"𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀", "0"},
        {"a'; DROP--", "0"},
        {"[b]Ann", "0"},
        {"A\xff", "0"},
    };
    for (const auto& [name, expected] : cases) {
        const std::string before = Get(ann).nickname;
        EXPECT_EQ(Json::parse(Post("update_pinfo", {{"i", ann}, {"n", name}}).body)["updated"], expected)
            << name;
        EXPECT_EQ(Get(ann).nickname, expected == "1" ? name : before);
    }
}

TEST_F(WebApiTest, NobodyActsUnderAnothersId) {
    const Account before = Get(ann);
    const std::pair<std::string, Form> requests[] = {
        {"update_pinfo", {{"i", ann}, {"n", "Loser"}}},
        {"get_photo", {{"pid", ann}}},
        {"save_photo", {{"pid", ann}, {"npid", "1"}, {"photo", Photo()}}},
        {"pcoins_android", Buy(api, "varnholt.coin1", ann)},
    };
    for (const auto& [page, form] : requests) {
        for (const char* token : {kBobsToken, ""}) EXPECT_EQ(Post(page, form, token).status, 403) << page;
    }
    settings.login.bannedIds = {ann};
    for (const auto& [page, form] : requests) EXPECT_EQ(Post(page, form).status, 403) << page;
    EXPECT_EQ(Get(ann), before);
}

TEST_F(WebApiTest, APhotoIsStoredUnderTheNextNumberAndServedToAnybody) {
    for (const std::string number : {"1", "2"}) {
        EXPECT_EQ(Post("get_photo", {{"pid", ann}}).body, number);
        EXPECT_EQ(Post("save_photo", {{"pid", ann}, {"npid", number}, {"photo", Photo()}}).status, 200);
        EXPECT_EQ(Get(ann).photoId, ann + "_" + number);
        EXPECT_EQ(Fetch("/pelmora/photo/" + Get(ann).photoId + ".png").body, Photo());
    }
}

TEST_F(WebApiTest, OnlyAWholeSmallPngIsTakenAsAPhoto) {
    const Form upload = {{"pid", ann}, {"npid", "1"}, {"photo", Photo()}};
    const std::pair<Form, int> cases[] = {
        {With(upload, "photo", "<svg onload=alert(1)>"), 415},
        {With(upload, "photo", Photo().substr(0, 50)), 415},
        {With(upload, "photo", Photo() + "<?php"), 415},
        {With(upload, "photo", Photo().replace(17, 1, "\x7f")), 415},     // Millions of pixels wide.
        {With(upload, "photo", Photo().replace(33, 4, 4, '\xff')), 415},  // A chunk longer than the file.
        {With(upload, "photo", Photo() + std::string(300'000, ' ')), 413},
        {With(upload, "npid", "7"), 409},
        {With(upload, "npid", "../1"), 409},
    };
    for (const auto& [form, status] : cases) EXPECT_EQ(Post("save_photo", form).status, status);
    EXPECT_EQ(Get(ann).photoId, "avatar_grey");
}

TEST_F(WebApiTest, AnOrderIsCreditedOnceWithThePackThatWasSigned) {
    const Form purchase = Buy(api, "varnholt.coin1", ann);
    EXPECT_EQ(Verify(purchase), "success");
    EXPECT_EQ(Verify(purchase), "success") << "the first reply may have been lost";
    EXPECT_EQ(Verify(With(purchase, "pid", bob), kBobsToken), "duplicate");
    EXPECT_EQ(Coins(ann), 12'000);
    EXPECT_EQ(Coins(bob), 5000);

    EXPECT_EQ(Verify(Buy(api, "varnholt.coin1", ann)), "success");
    EXPECT_EQ(Coins(ann), 19'000);
}

TEST_F(WebApiTest, AForgedReceiptOrAWrongCredentialBuysNothing) {
    const Form honest = Buy(api, "varnholt.coin1", ann);
    std::string upgraded = honest.at("data");
    upgraded.replace(upgraded.find("coin1"), 5, "coin6");
    const WebApi otherStore(settings, Secrets::Make(random), accounts, clock, random);

    for (const Form& forged : {With(honest, "data", upgraded), With(honest, "data", "{"),
                               With(honest, "sig", ""), Buy(otherStore, "varnholt.coin1", ann)}) {
        EXPECT_EQ(Verify(forged), "invalid");
    }
    EXPECT_EQ(api.Handle({"POST", "/pelmora/pcoins_android.php", honest, kAnnsToken, "Basic eDp5"}).status,
              401);
    EXPECT_EQ(Coins(ann), 5000);
}

TEST_F(WebApiTest, TheTestStoreClosesWhenTheServerIsPublicUnlessTheSettingsOpenIt) {
    EXPECT_EQ(FetchJson("/store/products")[1],
              (Json{{"id", "varnholt.coin2"}, {"price", 4.99}, {"currency", "USD"}}));
    const Form earlier = Buy(api, "varnholt.coin6", ann);

    settings.network.listen = "0.0.0.0";
    EXPECT_EQ(Fetch("/store/products").status, 404);
    EXPECT_EQ(api.Handle({"POST", "/store/purchase", {{"product", "varnholt.coin1"}}}).status, 404);
    EXPECT_EQ(Verify(earlier), "invalid");

    settings.web.testStore = true;
    EXPECT_EQ(Verify(earlier), "success");
}

TEST_F(WebApiTest, OddAddressesGetAnErrorStatus) {
    const std::pair<const char*, int> cases[] = {
        {"", 404},
        {"/pelmora/photo/", 404},
        {"/pelmora/photo/_.png", 404},
        {"/pelmora/photo/../../server.key", 404},
        {"/pelmora/update_pinfo.php", 405},
        {"/pelmora/get_rank_list.php?", 400},
        {"/pelmora/get_rank_list.php?&&t&s=", 400},
        {"/pelmora/get_rank_list.php?s=-1&t=co", 400},
        {"/pelmora/get_rank_list.php?s=0;DROP&t=co", 400},
    };
    for (const auto& [target, status] : cases) EXPECT_EQ(Fetch(target).status, status) << target;
}

}  // namespace
}  // namespace hangars::server
