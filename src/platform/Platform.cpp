/*
 * Ties the services to the engine's frame and decides what may leave the game. Install has
 * callbacks delivered at the start of a frame and saves committed at its end. Requests go out
 * through Send, which marks those for the configured server, and addresses reach the device only
 * after a check of their kind.
 */
#include "platform/Platform.h"

#include <cassert>
#include <utility>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Service.h"
#include "platform/web/Url.h"

namespace hangars::platform {

Platform& Platform::Get() {
    Platform* platform = FindService<Platform>();
    assert(platform != nullptr);
    return *platform;
}

Platform& Platform::Install(std::unique_ptr<Platform> platform) {
    Platform& installed = ProvideService(std::move(platform));
    Engine& engine = Engine::Current();
    engine.frameStarted.Subscribe(installed, [&installed] {
        installed.executor.RunPosted();
        installed.http->Deliver();
        installed.adverts->Advance(Clock::Get().realDeltaTime);
        // The one service tested for null here; `http`, `adverts` and `saves` must be set before
        // the first frame.
        if (installed.pictures) installed.pictures->Deliver();
    });
    engine.frameEnded.Subscribe(installed, [&installed] { installed.saves->Commit(); });
    return installed;
}

WebRequest Platform::Send(HttpRequest request) {
    // The callback holds its own share of the slot, so a reply still has a place to go after the
    // WebRequest is dropped.
    const auto slot = std::make_shared<std::optional<HttpReply>>();
    Send(std::move(request), [slot](HttpReply reply) { *slot = std::move(reply); });
    return WebRequest(slot);
}

void Platform::Send(HttpRequest request, HttpClient::OnReply onReply) {
    // The server's address ends with a slash, so no other host or port can begin like it.
    if (request.url.starts_with(settings.ServerUrl())) {
        request.headers.push_back({kTokenHeader, installationToken});
        request.certificate = settings.server.certificate;
    }
    http->Send(std::move(request), std::move(onReply));
}

bool Platform::OpenUrl(std::string_view url) {
    return IsMailUrl(url) ? device->Launch(std::string(url)) : OpenOutsideUrl(url);
}

bool Platform::OpenOutsideUrl(std::string_view url) {
    return IsWebUrl(url) && device->Launch(std::string(url));
}

}  // namespace hangars::platform
