/*
 * Checks the desktop analytics by what they leave in a temporary folder: one JSON line for each
 * event, in a file that is replaced when it grows too large. Remote values come from the settings
 * given to the game.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/analytics/EventFile.h"
#include "platform/device/FileSystem.h"
#include "support/BareGame.h"
#include "support/TempFolder.h"

namespace hangars::platform {
namespace {

class DesktopAnalytics : public testing::Test {
protected:
    // Declared before the game, which writes into it, and so removed after it.
    TempFolder folder;
    BareGame game{folder.Path(), {.remote = {{"key", "remote"}}}};
    Analytics& analytics = *game->analytics;
};

TEST_F(DesktopAnalytics, EventsBecomeJsonLinesWhileCollectionIsOn) {
    analytics.SetUserId("42");
    // The quotes and the line break have to be escaped, or the event would no longer be one line.
    analytics.LogEvent("Shop", {{"coins", 7}, {"reason", "a \"b\"\n"}});
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("Unseen", {});

    EXPECT_EQ(ReadFile(folder / "analytics.jsonl"),
              R"({"time":"2026-03-14T07:05:07Z","user":"42","event":"Shop",)"
              R"("parameters":{"coins":7,"reason":"a \"b\"\n"}})"
              "\n");
}

TEST_F(DesktopAnalytics, TheFileStaysWithinItsLimitAndKeepsTheLatestEvents) {
    for (int number = 0; number < 1000; ++number) {
        // A thousand events of over 1000 bytes each exceed the limit, so older ones move to
        // analytics.jsonl.1; value() would throw if that file did not exist.
        analytics.LogEvent(std::string(1000, 'e'), {{"number", number}});
    }
    const std::string latest = ReadFile(folder / "analytics.jsonl").value();
    EXPECT_LE(latest.size(), EventFile::kSizeLimit);
    EXPECT_LE(ReadFile(folder / "analytics.jsonl.1").value().size(), EventFile::kSizeLimit);
    EXPECT_THAT(latest, testing::EndsWith("{\"number\":999}}\n"));
}

TEST_F(DesktopAnalytics, RemoteValuesCountOnceFetchedAndActivated) {
    analytics.SetDefaults({{"key", "default"}}, [] {});
    analytics.Fetch(0, [](TaskOutcome) {});
    game.Step();
    // Fetched but not yet activated, so the default still counts.
    EXPECT_EQ(analytics.RemoteValue("key"), "default");

    analytics.Activate([] {});
    EXPECT_EQ(analytics.RemoteValue("key"), "remote");
}

}  // namespace
}  // namespace hangars::platform
