/*
 * Checks the encoding of form fields and the filter on addresses handed to the system to open.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/web/Url.h"
#include "support/BareGame.h"

namespace hangars::platform {
namespace {

TEST(Url, ValuesCannotBreakOutOfTheirField) {
    // A space becomes %20, not "+", the Chinese character becomes its three UTF-8 bytes, and an
    // empty value keeps its name and equals sign.
    EXPECT_EQ(EncodeFields({{"i", "a-Z_0.~"}, {"n", "x&y=1 +%/\n棋"}, {"c", ""}}),
              "i=a-Z_0.~&n=x%26y%3D1%20%2B%25%2F%0A%E6%A3%8B&c=");
    EXPECT_EQ(Base64Encode("user:pass?"), "dXNlcjpwYXNzPw==");
}

TEST(Url, OnlyWebAddressesFromOutsideAreOpened) {
    BareGame game;
    game.Launch();

    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "https://", "https:///path",
          " https://a.example", "https://a.example/ --flag", "https://a\n.example"}) {
        EXPECT_FALSE(game->OpenUrl(url) || game->OpenOutsideUrl(url)) << url;
    }
    // OpenOutsideUrl drops the mail address that OpenUrl accepts, so the list below starts with
    // the second call.
    game->OpenOutsideUrl("mailto:outside@a.example");
    game->OpenOutsideUrl("http://a.example/?x=1");
    game->OpenOutsideUrl("HTTPS://a.example");
    game->OpenUrl("mailto:own@a.example");

    EXPECT_THAT(game.device.openedUrls,
                testing::ElementsAre("http://a.example/?x=1", "HTTPS://a.example", "mailto:own@a.example"));
}

}  // namespace
}  // namespace hangars::platform
