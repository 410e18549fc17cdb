#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <toml++/toml.h>

#include "server/Random.h"
#include "server/config/DataFolder.h"
#include "server/config/Files.h"
#include "server/config/SettingsFile.h"
#include "support/TempFolder.h"

namespace hangars::server {
namespace {

using testing::HasSubstr;

auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
}

TEST(ServerSettings, TheDocumentedFileHoldsTheDefaults) {
    EXPECT_EQ(LoadSettings(HANGARS_ASSETS "/../docs/server.toml"), ServerSettings());
}

TEST(ServerSettings, AFileChangesOnlyWhatItNames) {
    const ServerSettings settings = ParseSettings(R"(
        login = {maintenance = true, banned_ids = ["12345678"]}
        match.away_limit_seconds = 30
        wheel.prizes = [{coins = 9, weight = 2}]
        web.test_store = false
        room_groups = [{server_name = "A", english = "Aces", simplified_chinese = "王牌", coins_required = 70, coins_base = 7, ratio_zone = true}]
    )");
    ServerSettings expected;
    expected.login = {.maintenance = true, .bannedIds = {"12345678"}};
    expected.match.awayLimit = 30 * kSecond;
    expected.wheel.prizes = {{9, 2}};
    expected.web.testStore = false;
    expected.roomGroups = settings.roomGroups;
    EXPECT_EQ(settings, expected);
    ASSERT_EQ(settings.roomGroups.size(), 1U);
    EXPECT_EQ(settings.roomGroups[0].ToGroupString(), "1#A#Aces#王牌#Aces#70#7#R#T");
}

TEST(ServerSettings, ABadSettingIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nport = = 1", "not valid TOML at line 2"},
        {"network.prot = 1", "network.prot is not a setting"},
        {"network = 1", "network must be a table"},
        {"network.port = 70000", "network.port must be a whole number from 0 to 65535"},
        {"network.public_host = 'a,DNS:b'", "network.public_host must be a host name"},
        {"login.banned_ids = [12345678]", "login.banned_ids must be text"},
        {"login.maintenance = 'yes'", "login.maintenance must be true or false"},
        {"free_coins.daily_rewards = [1, 2]", "free_coins.daily_rewards must list seven"},
        {"treasure_box.least_coins = 501", "treasure_box.most_coins must be at least"},
        {"wheel.prizes = []", "wheel.prizes must list"},
        {"wheel.prizes = [{weight = 0}]", "wheel.prizes[1].weight must be"},
        {"room_groups = [{server_name = 'A', english = 'No. #1'}]", "room_groups[1].english must be"},
        {"room_groups = [{server_name = 'FD', english = 'F'}]",
         "room_groups[1].server_name is already taken"},
    };
    for (const auto& row : cases) EXPECT_THAT([&] { ParseSettings(row.first); }, FailsWith(row.second));
}

class DataFolderTest : public testing::Test {
protected:
    // What a start of the server does in its folder. Returns client.toml.
    std::string Start() {
        const DataFolder folder(scratch / "data");
        folder.PrepareDatabase();
        folder.WriteClientSettings(settings, folder.LoadCertificate(settings), folder.LoadSecrets(random));
        return ReadFile(folder.ClientSettingsPath());
    }

    const TempFolder scratch;
    ServerSettings settings;
    Random random;
};

TEST_F(DataFolderTest, TheFirstStartMakesPrivateSecretsThatLaterStartsKeep) {
    const std::string first = Start();
    EXPECT_EQ(Start(), first);
    for (const char* name : {"data", "data/server.key", "data/secrets.toml", "data/accounts.db"}) {
        struct stat file {};
        ASSERT_EQ(stat((scratch / name).c_str(), &file), 0) << name;
        EXPECT_EQ(file.st_mode & (S_IRWXG | S_IRWXO), 0U) << name;
    }
}

TEST_F(DataFolderTest, PlayersGetTheCertificateAndThePasswordsButNoKey) {
    settings.network.publicHost = "hangars.example.org";
    settings.web.verificationCredential = "user:\"odd\\";
    const Certificate own = Certificate::Make({settings.network.publicHost});
    MakePrivateFolder(scratch / "data");
    WriteFile(scratch / "data/server.key", own.privateKeyPem, Readers::OwnerOnly);
    WriteFile(scratch / "data/server.crt", own.privateKeyPem + own.certificatePem, Readers::OwnerOnly);

    const std::string text = Start();
    const toml::table client = toml::parse(text);
    EXPECT_EQ(client["server"]["host"].value<std::string>(), "hangars.example.org");
    EXPECT_EQ(client["server"]["certificate"].value<std::string>(), own.certificatePem);
    EXPECT_EQ(client["store"]["credential"].value<std::string>(), settings.web.verificationCredential);
    const std::string receiptKey = DataFolder(scratch / "data").LoadSecrets(random).receiptKey;
    EXPECT_THAT(text, testing::Not(testing::AnyOf(HasSubstr("PRIVATE KEY"), HasSubstr(receiptKey))));
}

TEST_F(DataFolderTest, FilesThatPlayersCouldNotUseStopTheStart) {
    Start();
    WriteFile(scratch / "data/secrets.toml", "", Readers::OwnerOnly);
    EXPECT_THAT([&] { Start(); }, FailsWith("secrets.toml: receipt_key must not be empty"));
    std::filesystem::remove(scratch / "data/secrets.toml");

    settings.network.listen = "192.0.2.1";
    EXPECT_THAT([&] { Start(); }, FailsWith("server.crt: the certificate is not valid for 192.0.2.1"));

    WriteFile(scratch / "data/server.key", Certificate::Make().privateKeyPem, Readers::OwnerOnly);
    EXPECT_THAT([&] { Start(); }, FailsWith("does not belong to the certificate"));
}

}  // namespace
}  // namespace hangars::server
