/*
 * Moves the real server and its games forward together, and answers the devices' web requests by
 * calling the server's web API directly. Join ties a game in: it enters it for stepping, and gives
 * its device a token, the server's room settings and a web handler that calls back into this
 * object.
 */
#include "support/TestServer.h"

#include "support/Driver.h"

namespace hangars {

void TestServer::GoDown() {
    Stop();
    isWebDown = true;
}

void TestServer::ComeUp() {
    Start();
    isWebDown = false;
}

void TestServer::Step(double seconds) {
    // The server counts whole milliseconds, so the fraction is carried over. Two steps of 1/60
    // second advance it by 16 and then 17, where cutting off each time would let it fall behind
    // the games.
    millisecondsOwed_ += seconds * server::kSecond;
    const auto milliseconds = static_cast<server::Milliseconds>(millisecondsOwed_);
    millisecondsOwed_ -= static_cast<double>(milliseconds);
    Advance(milliseconds);
    for (Driver* game : games_) game->RunFrame(seconds);
}

double TestServer::UtcSeconds() const { return static_cast<double>(clock.Now()) / server::kSecond; }

net::MemoryLink& TestServer::Join(Driver& game, TestDevice& device) {
    games_.push_back(&game);
    // Pads the count with zeros to 64 digits, so each join gives a different token.
    device.installationToken = fmt::format("{:064}", ++devicesJoined_);
    const server::PasswordSettings& passwords = settings.passwords;
    device.settings.rooms = {passwords.friendPrefix, passwords.playAgainPrefix, passwords.lobby,
                             passwords.rejoin, passwords.wheel};
    device.settings.store.credential = secrets.CredentialInForce(settings);
    device.web = [this](const platform::HttpRequest& request) { return Answer(request); };
    return AddLink();
}

std::optional<platform::HttpReply> TestServer::Answer(const platform::HttpRequest& request) const {
    if (isWebDown) return platform::HttpReply{.error = "connection refused"};

    // The target starts at the first slash after the host, so the url must have a path. The search
    // begins at index 8 to get past the slashes of the scheme.
    server::WebRequest asked{
        .method = request.IsPost() ? "POST" : "GET",
        .target = request.url.substr(request.url.find('/', std::string_view("https://").size())),
        .token = FieldValue(request.headers, server::kTokenHeader),
        .authorization = FieldValue(request.headers, "Authorization"),
    };
    for (const platform::HttpField& field : request.form) asked.form[field.name] = field.value;
    // The API gets an upload as one more form field that holds the bytes.
    if (request.upload) asked.form[request.upload->field] = request.upload->bytes;

    server::WebResponse response = Web().Handle(asked);
    return platform::HttpReply{.status = response.status, .body = std::move(response.body)};
}

}  // namespace hangars
