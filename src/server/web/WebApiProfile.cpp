/*
 * Changes nicknames and stores and serves photos. The handlers that act under a player id ask
 * MayActFor before they judge or store anything, whereas GetPhoto serves anybody. An upload takes
 * two requests: GetNextPhotoNumber tells the client a number, and SavePhoto expects it back as
 * "npid". GetPhoto later finds the picture by id and number.
 */
#include <fmt/core.h>

#include "rules/Nickname.h"
#include "server/accounts/Accounts.h"
#include "server/config/ServerSettings.h"
#include "server/web/Png.h"
#include "server/web/WebApi.h"

namespace hangars::server {
namespace {

// The game uploads 200 x 200. The limit keeps a small file from unpacking into a huge picture.
constexpr int kLargestPhotoSide = 1024;

constexpr int kRenamed = 1;
constexpr int kNotRenamed = 0;
constexpr int kNicknameTaken = -1;

// Doubled braces are fmt's escape for single ones, and the number goes out in quotes: Updated(1)
// sends {"updated":"1"}.
WebResponse Updated(int result, int status = WebResponse::kOk) {
    return WebResponse::Json(fmt::format(R"({{"updated":"{}"}})", result), status);
}

WebResponse NotYours() { return WebResponse::Text("not your account", WebResponse::kForbidden); }

}  // namespace

WebResponse WebApi::UpdateNickname(const WebRequest& request) const {
    const std::string_view id = request.Field("i");
    const std::string_view nickname = request.Field("n");
    if (!MayActFor(id, request)) return Updated(kNotRenamed, WebResponse::kForbidden);
    // A faulty nickname is an ordinary answer with status 200; only a caller who may not act for
    // the id gets 403 with the same body.
    if (rules::FindNicknameFault(nickname) != rules::NicknameFault::None) return Updated(kNotRenamed);

    const RenameResult result = accounts_.Rename(id, nickname);
    if (result == RenameResult::Taken) return Updated(kNicknameTaken);
    return Updated(result == RenameResult::Renamed ? kRenamed : kNotRenamed);
}

WebResponse WebApi::GetNextPhotoNumber(const WebRequest& request) const {
    const std::string_view id = request.Field("pid");
    // Accounts is not asked unless the caller may act for the id, and an id without an account
    // gets the same refusal. With photoNumber at 3 the answer is "4".
    const auto account = MayActFor(id, request) ? accounts_.Find(id) : std::nullopt;
    return account ? WebResponse::Text(std::to_string(account->photoNumber + 1)) : NotYours();
}

// The file's name plays no part: the photo is stored under "pid" and "npid".
WebResponse WebApi::SavePhoto(const WebRequest& request) const {
    const std::string_view id = request.Field("pid");
    const std::string_view png = request.Field("photo");
    if (!MayActFor(id, request)) return NotYours();
    // The size is checked before IsPng looks at the bytes. A photo of exactly maxPhotoBytes
    // passes.
    if (std::ssize(png) > settings_.web.maxPhotoBytes) {
        return WebResponse::Text("the photo is too large", WebResponse::kTooLarge);
    }
    if (!IsPng(png, kLargestPhotoSide)) return WebResponse::Text("not a PNG photo", WebResponse::kWrongType);

    // A missing or malformed "npid" gives no number, so nothing is stored and the answer is the
    // same conflict as for a number that Accounts turns down.
    const auto number = ParseCount(request.Field("npid"));
    if (!number || !accounts_.SavePhoto(id, *number, png)) {
        return WebResponse::Text("not saved under that number", WebResponse::kConflict);
    }
    return WebResponse::Text("saved");
}

// The address is "<folder><id>_<number>.png".
WebResponse WebApi::GetPhoto(const WebRequest& request) const {
    constexpr std::string_view kEnding = ".png";
    // Relies on Handle having matched the folder: substr throws if the path is shorter than the
    // prefix.
    std::string_view name = request.Path().substr(kPhotoFolder.size());
    const std::size_t separator = name.find('_');
    // For "7_2.png" the separator is at 1, which leaves id "7" and number 2. The ending holds no
    // '_', so the position stays valid once it is cut off. Any other shape of name falls through
    // to the 404.
    if (name.ends_with(kEnding) && separator != std::string_view::npos) {
        name.remove_suffix(kEnding.size());
        // Text that is no number, as in "7_x.png", is looked up as photo 0.
        const int number = ParseCount(name.substr(separator + 1)).value_or(0);
        if (auto png = accounts_.LoadPhoto(name.substr(0, separator), number)) {
            return {.contentType = "image/png", .body = std::move(*png)};
        }
    }
    return WebResponse::Text("no such photo", WebResponse::kNotFound);
}

}  // namespace hangars::server
