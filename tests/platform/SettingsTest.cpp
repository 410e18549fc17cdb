/*
 * Parses settings from text and checks that named values replace the defaults and that a fault
 * becomes a single-line StartupError. The message gives the line or the setting, but not the
 * value, which may be confidential.
 */
#include <gmock/gmock.h>

#include "platform/Settings.h"
#include "platform/StartupError.h"

namespace hangars::platform {
namespace {

TEST(Settings, AFileChangesOnlyWhatItNames) {
    const Settings settings = Settings::Parse(R"(
        [server]
        host = "::1"
        http_port = 8443
        [adverts]
        exit_phone = ""
        [remote]
        fly_home_inter = "3"
    )");

    // An IPv6 host needs brackets in a URL, or its colons would run into the port.
    EXPECT_EQ(settings.InfoUrl(), "https://[::1]:8443/");
    EXPECT_EQ(settings.server.port, 9933);
    // An empty text that is named replaces the default; the tablet's unit was not named and keeps
    // its own.
    EXPECT_EQ(settings.adverts.exitPhone, "");
    EXPECT_NE(settings.adverts.exitTablet, "");
    EXPECT_EQ(settings.remote.at("fly_home_inter"), "3");
}

TEST(Settings, AFaultGivesOneLineThatShowsNoValue) {
    // The cases cover a syntax error, unknown names inside and outside a table, a wrong type, and
    // a port that is out of range or in quotes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[store]\ncredential = user:secret", "line 2 is not valid TOML"},
        {"[store]\ncredentail = 'user:secret'", "unknown setting store.credentail"},
        {"host = 'a'", "unknown setting host"},
        {"[rooms]\nlobby_password = 12", "rooms.lobby_password must be a text in quotes"},
        {"[server]\nport = 70000", "server.port must be a port from 1 to 65535"},
        {"[server]\nport = '9933'", "server.port must be a port from 1 to 65535"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Settings::Parse(each.first); }, testing::ThrowsMessage<StartupError>(each.second));
    }
    EXPECT_THAT([] { Settings::Load("/no/such.toml"); },
                testing::ThrowsMessage<StartupError>("cannot read the settings file /no/such.toml"));
}

}  // namespace
}  // namespace hangars::platform
