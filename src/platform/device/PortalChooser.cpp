/*
 * Sends one D-Bus call that opens a file chooser, then processes the connection on the calling
 * thread until a signal brings the answer. The match for that signal is registered before the call
 * goes out, and its handler fills a Response on the stack of Ask, which the wait loop watches. The
 * URI in it then becomes a local path or nothing. Failures before the wait loop give Unavailable,
 * the default outcome, and later ones give NothingChosen.
 */
#include "platform/device/PortalChooser.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <systemd/sd-bus.h>

namespace hangars::platform {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRequest = "org.freedesktop.portal.Request";
constexpr std::uint64_t kWaitMicroseconds = 100'000;  // How soon a stop is seen.
constexpr std::uint32_t kSuccess = 0;

using Bus = std::unique_ptr<sd_bus, decltype(&sd_bus_flush_close_unref)>;
using Message = std::unique_ptr<sd_bus_message, decltype(&sd_bus_message_unref)>;
using Slot = std::unique_ptr<sd_bus_slot, decltype(&sd_bus_slot_unref)>;

// Filled by OnResponse while Ask processes the bus. An empty uri stands for a refusal, an
// unreadable answer and an empty list alike, and ends as NothingChosen.
struct Response {
    bool hasCome = false;
    std::uint32_t code = 2;
    std::string uri;
};

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// "file:///home/ann/My%20photo.png" is /home/ann/My photo.png. Anything but a local file is nothing.
std::string LocalPath(const std::string& uri) {
    constexpr std::string_view kScheme = "file://";
    if (!uri.starts_with(kScheme) || uri.size() <= kScheme.size() || uri[kScheme.size()] != '/') return {};
    std::string path;
    for (std::size_t at = kScheme.size(); at < uri.size(); ++at) {
        if (uri[at] != '%') {
            path += uri[at];
            continue;
        }
        // For "%20" high is 2 and low is 0, which gives 32, a space. An escape cut off at the end,
        // such as "%2", or one with other characters, such as "%zz", leaves low at -1 and rejects
        // the whole URI.
        const int high = at + 2 < uri.size() ? HexValue(uri[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(uri[at + 2]) : -1;
        if (low < 0) return {};
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    // A path cannot hold a zero byte, and one would cut it short where it is used.
    return path.find('\0') == std::string::npos ? path : std::string();
}

// Walks a dictionary of names and variants. A container that was entered has to be left again, and
// the value of another key skipped, or the next read would start in the wrong place.
std::string FirstUri(sd_bus_message* results) {
    std::string first;
    if (sd_bus_message_enter_container(results, 'a', "{sv}") <= 0) return first;
    while (sd_bus_message_enter_container(results, 'e', "sv") > 0) {
        const char* key = nullptr;
        if (sd_bus_message_read(results, "s", &key) <= 0) break;
        if (std::string_view(key) == "uris" && sd_bus_message_enter_container(results, 'v', "as") > 0) {
            char** uris = nullptr;
            if (sd_bus_message_read_strv(results, &uris) > 0 && uris) {
                if (uris[0]) first = uris[0];
                // sd_bus_message_read_strv hands over the array and the strings in it, so both are
                // freed here, after the first has been copied.
                for (char** uri = uris; *uri; ++uri) std::free(*uri);
                std::free(uris);
            }
            sd_bus_message_exit_container(results);
        } else {
            sd_bus_message_skip(results, "v");
        }
        sd_bus_message_exit_container(results);
    }
    sd_bus_message_exit_container(results);
    return first;
}

int OnResponse(sd_bus_message* message, void* userdata, sd_bus_error* /*error*/) {
    auto& response = *static_cast<Response*>(userdata);
    // Set before anything is read, so that even an unreadable answer ends the wait loop.
    response.hasCome = true;
    if (sd_bus_message_read(message, "u", &response.code) > 0 && response.code == kSuccess)
        response.uri = FirstUri(message);
    return 0;
}

// The match lasts as long as the returned slot, and the callback keeps a pointer to `response`,
// which therefore has to outlive the slot.
std::optional<Slot> Listen(sd_bus* bus, const std::string& handle, Response& response) {
    sd_bus_slot* slot = nullptr;
    if (sd_bus_match_signal(bus, &slot, nullptr, handle.c_str(), kRequest, "Response", OnResponse,
                            &response) < 0)
        return std::nullopt;
    return Slot(slot, &sd_bus_slot_unref);
}

// Where the portal will put the request: the caller's unique name and the token it chose.
std::string RequestHandle(sd_bus* bus, const std::string& token) {
    const char* unique = nullptr;
    if (sd_bus_get_unique_name(bus, &unique) < 0 || !unique || unique[0] != ':') return {};
    // The unique name ":1.42" loses its colon and gets "_" for its dot, so with the token
    // "hangars" the handle ends in "/request/1_42/hangars".
    std::string sender(unique + 1);
    for (char& c : sender) {
        if (c == '.') c = '_';
    }
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

}  // namespace

PortalChooser::Result PortalChooser::Ask(const std::string& title, const std::atomic<bool>& stop) {
    sd_bus* opened = nullptr;
    if (sd_bus_open_user(&opened) < 0) return {};
    const Bus bus(opened, &sd_bus_flush_close_unref);

    // Each question has a connection of its own, whose unique name is in the handle: one token serves.
    const std::string token = "hangars";
    // Declared before `listening`, so it is destroyed after the slot whose callback points to it.
    Response response;
    // Listening first, so that an answer cannot come before anyone hears it.
    std::string handle = RequestHandle(bus.get(), token);
    std::optional<Slot> listening = handle.empty() ? std::nullopt : Listen(bus.get(), handle, response);
    if (!listening) return {};

    sd_bus_message* made = nullptr;
    if (sd_bus_message_new_method_call(bus.get(), &made, kPortal, kPortalPath,
                                       "org.freedesktop.portal.FileChooser", "OpenFile") < 0)
        return {};
    const Message call(made, &sd_bus_message_unref);
    // The variadic arguments follow the signature, with a count ahead of each array's elements:
    // one filter with its name, then two types, each a number and a MIME type.
    constexpr int kOneFilter = 1, kTwoTypes = 2, kMimeType = 1;
    if (sd_bus_message_append(call.get(), "ss", "", title.c_str()) < 0 ||
        sd_bus_message_open_container(call.get(), 'a', "{sv}") < 0 ||
        sd_bus_message_append(call.get(), "{sv}", "handle_token", "s", token.c_str()) < 0 ||
        sd_bus_message_append(call.get(), "{sv}", "modal", "b", 1) < 0 ||
        sd_bus_message_append(call.get(), "{sv}", "filters", "a(sa(us))", kOneFilter, "PNG, JPEG", kTwoTypes,
                              kMimeType, "image/png", kMimeType, "image/jpeg") < 0 ||
        sd_bus_message_close_container(call.get()) < 0)
        return {};

    sd_bus_error error{};  // As SD_BUS_ERROR_NULL, which is C.
    sd_bus_message* replied = nullptr;
    // A timeout of 0 means the library's default. `stop` is not looked at during this call, only
    // in the loop below.
    const int called = sd_bus_call(bus.get(), call.get(), 0, &error, &replied);
    sd_bus_error_free(&error);
    if (called < 0) return {};
    const Message reply(replied, &sd_bus_message_unref);
    // Points into the memory of `reply`, which lives until the method returns.
    const char* given = nullptr;
    if (sd_bus_message_read(reply.get(), "o", &given) < 0 || !given) return {};
    // An older portal chooses the place itself.
    if (handle != given) {
        handle = given;
        listening = Listen(bus.get(), handle, response);
        if (!listening) return {};
    }

    while (!response.hasCome && !stop) {
        // A positive result means that more may be waiting, so the loop sleeps only after a 0, and
        // then for at most 0.1 seconds before it looks at `stop` again.
        const int processed = sd_bus_process(bus.get(), nullptr);
        if (processed < 0) return {.outcome = Outcome::NothingChosen};
        if (processed == 0 && sd_bus_wait(bus.get(), kWaitMicroseconds) < 0)
            return {.outcome = Outcome::NothingChosen};
    }
    // An answer that came along with the stop still counts. Only a request that is still open gets
    // closed.
    if (!response.hasCome) {
        sd_bus_call_method(bus.get(), kPortal, handle.c_str(), kRequest, "Close", nullptr, nullptr, "");
        return {.outcome = Outcome::NothingChosen};
    }
    std::string path = LocalPath(response.uri);
    if (path.empty()) return {.outcome = Outcome::NothingChosen};
    return {.outcome = Outcome::Chosen, .path = std::move(path)};
}

}  // namespace hangars::platform
