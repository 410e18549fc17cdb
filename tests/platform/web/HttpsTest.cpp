/*
 * Sends requests from a game through the real HTTP client to HTTPS listeners run by the test, and
 * compares what the listener received and what the game got back. SendTo makes a listener the
 * game's configured server, with its certificate, before it builds the address; Await then steps
 * the game until the reply is there. The last test stays on the bare device instead, which records
 * the requests without a network.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "support/BareGame.h"
#include "support/HttpsListener.h"

namespace hangars::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

HttpReply Hello(const HttpRequest& /*request*/) { return {.status = 200, .body = "hello"}; }

class Https : public testing::Test {
protected:
    Https() {
        game.Launch();
        BareGame::UseRealWeb(HttpClient::kTimeoutSeconds);
    }

    // Replies come in while the game runs its frames, so waiting means stepping the game. A
    // request that is never answered ends with the client's timeout.
    HttpReply Await(const WebRequest& request) {
        game.RunUntil([&] { return request.IsDone(); });
        return request.Reply();
    }

    // The server stays configured after the call, and the next SendTo replaces it. The request is
    // taken by value because its url is filled in here.
    WebRequest SendTo(const Settings::Server& server, const std::string& path, HttpRequest request = {}) {
        game->settings.server = server;
        request.url = game->settings.ServerUrl() + path;
        return game->Send(std::move(request));
    }

    BareGame game;
};

TEST_F(Https, QueriesFormsAndUploadsArriveAsSentWithTheToken) {
    const HttpsListener server(Hello);
    // The value holds the characters that form encoding gives a meaning. Encoded badly, "+" would
    // arrive as a space and "%41" as "A".
    const std::vector<HttpField> form = {{"data", R"({"a":"b&c=d+e %41"})"}, {"n", "飛行 棋"}};
    // The first 9 bytes include a zero and a line break followed by two dashes, which is how a
    // multipart boundary begins. The 100,000 that follow make the upload large.
    const HttpUpload photo{"photo", "1_2.png", "image/png",
                           std::string("\x89PNG\0\r\n--", 9) + std::string(1e5, 'p')};

    EXPECT_EQ(Await(SendTo(server.Address(), "info?l=en&c=HK")).body, "hello");
    EXPECT_EQ(
        Await(SendTo(server.Address(), "buy", {.form = form, .headers = {{"Authorization", "Basic eA=="}}}))
            .body,
        "hello");
    EXPECT_EQ(Await(SendTo(server.Address(), "photo", {.form = form, .upload = photo})).body, "hello");

    const std::vector<HttpRequest> received = server.Requests();
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(received[0].url, "/info?l=en&c=HK");
    EXPECT_EQ(received[1].form, form);
    // The caller's own header must survive beside the token that the game adds.
    EXPECT_EQ(FieldValue(received[1].headers, "Authorization"), "Basic eA==");
    EXPECT_EQ(received[2].form, form);
    const HttpUpload& upload = received[2].upload.value();
    EXPECT_EQ(std::tie(upload.field, upload.fileName, upload.contentType, upload.bytes),
              std::tie(photo.field, photo.fileName, photo.contentType, photo.bytes));
    for (const HttpRequest& request : received) {
        EXPECT_EQ(FieldValue(request.headers, Platform::kTokenHeader), game.device.installationToken);
    }
    EXPECT_THAT(game.log, testing::IsEmpty());
}

TEST_F(Https, OnlyAWholeSuccessfulReplyCounts) {
    struct Case {
        HttpReply sent;
        bool fails;
    };
    // The last case has status 200 but a body of 9 << 20, or 9,437,184 bytes, and is expected to
    // fail for its size.
    const std::vector<Case> cases = {
        {{200, ""}, false},
        {{403, "refused"}, true},
        {{500, "broken"}, true},
        {{302, "/elsewhere"}, true},
        {{200, std::string(9 << 20, 'x')}, true},
    };
    for (const Case& each : cases) {
        const HttpsListener server([&](const HttpRequest&) { return each.sent; });
        const HttpReply reply = Await(SendTo(server.Address(), "page"));
        EXPECT_EQ(reply.Failed(), each.fails) << each.sent.status;
        EXPECT_EQ(reply.error.empty(), !each.fails);
        EXPECT_EQ(server.Requests().size(), 1U) << "sent once, and no redirect is followed";
    }
}

TEST_F(Https, ASilentServerHoldsUpNeitherFramesNorOtherRequestsNorTheExit) {
    const HttpsListener silent([](const HttpRequest&) { return std::nullopt; });
    const HttpsListener other(Hello);

    const WebRequest unanswered = SendTo(silent.Address(), "page");
    // Waits until the silent server has the request, so that it is truly under way when the next
    // one is sent.
    game.RunUntil([&] { return !silent.Requests().empty(); });
    EXPECT_EQ(Await(SendTo(other.Address(), "page")).body, "hello");
    EXPECT_FALSE(unanswered.IsDone());

    // With the short limit the test need not sit through the normal one. No status line arrived,
    // hence status 0.
    BareGame::UseRealWeb(/*timeoutSeconds=*/0.2F);
    const HttpReply reply = Await(SendTo(silent.Address(), "page"));
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, HasSubstr("Timeout"));
}

TEST_F(Https, AServerThatCannotProveItselfHearsNothing) {
    const HttpsListener server(Hello);
    const HttpsListener misnamed(Hello, "DNS:elsewhere.example");
    // Three ways to fail: no certificate configured, the certificate of another listener, and a
    // matching certificate issued for another host name.
    Settings::Server unknown = server.Address();
    unknown.certificate.clear();
    Settings::Server impostor = server.Address();
    impostor.certificate = HttpsListener(Hello).Address().certificate;

    for (const Settings::Server& address : {unknown, impostor, misnamed.Address()}) {
        EXPECT_THAT(Await(SendTo(address, "page")).error, HasSubstr("certificate"));
    }
    // The connection has to be given up during the handshake, before the address or the token is
    // sent.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(misnamed.Requests(), IsEmpty());

    // The error names the protocol, so the addresses are refused for their scheme and not because
    // a connection failed.
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/hostname"}) {
        EXPECT_EQ(Await(game->Send({.url = url})).error, "Unsupported protocol");
    }
}

TEST(InstallationToken, GoesToTheConfiguredServerOnly) {
    BareGame game;
    game.device.settings.server = {
        .host = "play.example", .httpPort = 80, .certificate = "PEM", .infoHost = "news.example"};
    game.Launch();

    // Each of the first four differs from the server in one part: host, port, scheme, and the real
    // host behind an "@". In that one "play.example:80" is merely user information, so comparing
    // the start of the text would not be enough.
    for (const std::string& url :
         {game.device.settings.InfoUrl(), std::string("https://play.example:8080/"),
          std::string("http://play.example:80/"), std::string("https://play.example:80@evil.example/"),
          game.device.settings.ServerUrl() + "page"}) {
        game->Send({.url = url});
    }
    std::vector<std::string> trusted;
    // The test sets no headers or certificate itself, so whatever a request carries was added by
    // the game.
    for (const HttpRequest& request : game.device.requests) {
        if (!request.headers.empty() || !request.certificate.empty()) trusted.push_back(request.url);
    }
    EXPECT_THAT(trusted, ElementsAre("https://play.example:80/page"));
}

}  // namespace
}  // namespace hangars::platform
