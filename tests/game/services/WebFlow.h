#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "support/BareGame.h"
#include "support/HttpsListener.h"

namespace hangars {

using Answer = std::optional<platform::HttpReply>;

inline Answer Ok(std::string body) { return platform::HttpReply{200, std::move(body)}; }

// The ways in which a request goes wrong. The error status comes with a body that would otherwise do.
struct BadAnswer {
    const char* name;
    Answer answer;

    friend void PrintTo(const BadAnswer& bad, std::ostream* out) { *out << bad.name; }
};

inline auto BadAnswers(const std::string& goodBody) {
    return ::testing::Values(
        BadAnswer{"ErrorStatus", platform::HttpReply{500, goodBody}}, BadAnswer{"EmptyReply", Ok("")},
        BadAnswer{"MalformedJson", Ok(R"({"vgu": 99, "stat)")}, BadAnswer{"NoAnswer", std::nullopt});
}

// A game whose web API is a real HTTPS server on loopback.
class WebFlow : public ::testing::Test {
protected:
    // Set the answers first: the server reads them on threads of its own.
    void Launch(Scene::Builder build = {}) {
        game.device.settings.server = server.Address();
        game.Launch(std::move(build));
        BareGame::UseRealWeb(platform::HttpClient::kTimeoutSeconds);
    }

    // Shortens the time-out when, and only when, the test is about to wait for it.
    static void ExpectTheAnswer(const Answer& answer) {
        if (!answer) BareGame::UseRealWeb(0.3F);
    }

    std::map<std::string, Answer> answers;  // By path; any other is not found.
    HttpsListener server{[this](const platform::HttpRequest& request) {
        const auto found = answers.find(request.url.substr(0, request.url.find('?')));
        return found == answers.end() ? Answer(platform::HttpReply{404}) : found->second;
    }};
    BareGame game;
};

}  // namespace hangars
